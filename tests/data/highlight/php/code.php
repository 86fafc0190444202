<?php echo $x; ?>
<html><body><?= $title ?></body></html>
<?php
function Countdown($from) {
  global $total;
  $total = 0;
  for ($i = 1; $i <= $from; $i++) {
    $total += $i; $total -= 1; $total *= 2; $total %= 7; $total ^= 1;
  }
  if ($a == $b || $a != $c && !$d) { $e === $f; $g !== $h; }
  $arr = array('k' => 1, "v" => 2.5);
  $obj->prop; Klass::method(); $s .= "x";
  $a <<= 1; $a >>= 1; $a << 2; $b <<< 3; $c >> 1; $d |= 1; $d &= 2; $e-- ; $f--;
  $x ? $y : $z; [1, 2]; ~$m; @fopen($n); `ls`; \Name\Space;
  $ $1abc $_ok $ok_2;
  return 1..5 + 3-1 + .5 + 0x1F + 1e-5 + 10L + 1.5;
}
Function ELSE __line__ __FILE__ functions my_if IF Echo highlight_string show_source old_function;
while elseif endwhile endswitch cfunction true FALSE null NULL isset unset empty;
café $café;
été = 1;
