(* one (* two (* three
   still three *) back in two
   <* not a pragma *> (* three again *)
   two *) one *) x := 1;
<* PRAGMA (* <* nested
   <* three
*> two *> one
*> y
(*

*)(* a *) (.z.) <= >= # ! ` ~ §
"text \" with \\ escapes" "open
'c' '\'' '''' 'open
0 007 1 42 1.5 1.5E10 2.0d-3 1x5 3.0e+7 0.25 00
16_FF 2_1010 8_777 16_ff 10_99 1_0 2_102 16_ 16_FG 3_
1. 1E 1.5e 0x1F 12abc 1..10 0..9 9_
BEGIN begin TRUE True NIL nil Begin ELSIF EXCEPTION ROOT VAL _x x_1 TYPECODE
END <*
  x (* *> *)
  *>
