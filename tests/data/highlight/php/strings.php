<?php
$a = 'it\'s';
$b = "say \"hi\" to \\";
$c = "ends in two backslashes\\";
$d = 'abc\'
x' . y;
$e = "line one
continued \"still\" open \\" still open
closed here" . $f;
$g = 'path\\'; $h = 'a\b';
$i = "";
$j = '';
$k = 'one
 
'; $l = "two

";
$m = "unclosed \
with \\" inside"
?>
