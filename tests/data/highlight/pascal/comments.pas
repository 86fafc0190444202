{ A brace comment on one line }
(* A round comment on one line *)
// A line comment (* that opens nothing {
{$IFDEF DEBUG} {$R+} {$ENDIF}
{$DEFINE
  SPLIT} x := 1;
{ A brace comment
  over three lines with (* inside
  ending here } y := 2;
(* A round comment
   over lines with { and } inside
   ending *) z := 3;
(*) this does not close
   still inside *)
(**) (* *) {} a := 4; { open at the end
}
{ (* } b (* { *) c
x := 1 { tail } // after
  (* indented *)	{ tab before }
