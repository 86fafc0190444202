// line comment with "quotes" and /* no block */
function onLoadHandler(evt) {
  var a = 0x1F, b = 0xZ, c = 1e5, d = 3.14.15, e = 1..2;
  a += 1; b -= 2; c *= 3; d %= 4; e /= 5;
  a++; b--; x->y; p && q || r; m &= n; m |= n; k = a == b;
  var s = "say \"hi\"" + 'it\'s' + "" + '' + "a""b" + """abc";
  var u = "unterminated
  var t = "\\"; var w = 'x';
  rest(...args); o.p; o..q;
  if (E && PI && Math) { e + math; onLoad = onload; for (;;) break; For; }
  @ # $ \ ^ ` ~ ! ? : ; , [ ] < > =
  Infinity NaN undefined Undefined getUTCMilliseconds POSITIVE_INFINITY
}
/* block comment
   spanning lines

   with an empty line */ after = 1;
/*/ still open
*/ x = 10; /**/ y;
/* ends the file
