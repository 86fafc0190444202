<?php
# hash comment 'not a string
// slash comment "not a string /* not a comment
$x = 1; // trailing */
/*/ x */ $y;
/**/ $z;
/* a
 
b */ c
/*
 * doc block with 'quotes' and "more"
 */
$n = 2 /* inline */ + 3;
/*/
still */
$p /= 2; $q = 4 / 2;
#
//
/* last
