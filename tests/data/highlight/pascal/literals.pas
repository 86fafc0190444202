const
  S1 = 'It''s';
  S2 = '';
  S3 = '''';
  S4 = 'unterminated
  S5 = 'two' 'parts';
  C1 = #13#10;
  C2 = #$0D#$0a;
  C3 = 'line' + #13 + 'break';
  N1 = 42;
  N2 = 1.5e-3;
  N3 = 1E10;
  N4 = 2.5E+7;
  N5 = 1.2.3;
  N6 = 10.;
  H1 = $FF;
  H2 = $00ff00;
  H3 = $;
  R = 1..10;
  Sub = 'a'..'z';
  A: array[0..2] of Integer = (1, 2, 3);
  V: array(.0..1.) of Char;
begin
  X := Y + Z - W * V / U;
  B := (X >= Y) and (X <= Y) and (X <> Y) or (X < Y) or (X > Y) or (X = Y);
  P := @X;
  Q := @@Proc;
  R := P^;
  Y := X[1], Z;
  E := 1e;
  F := 3-2;
  G := 1+2e3;
end.
