within Electrical;
// A line comment
model Circuit "A circuit with a
  description over two lines"
  parameter Real R(unit="Ohm") = 1.5e3 "Resistance";
  Real 'quoted name' = 2;
  Real 'quoted
  over lines' = 3;
  Integer n = 10;
  Boolean b = true and not false or 1 <= 2;
  /* block comment
     over lines */
  String s = "escaped \" quote and \\ backslash";
equation
  der(x) = -x / R + n * 2 ^ 2 - y.z;
  connect(a.p, b.n); // connection
  when x > 0.5 then reinit(x, 0); end when;
  assert(x <> 0, "message") !%&|=: ;
  # directive-like line
  $ ? \ ` é
  REAL Real real Integer integer
end Circuit;
"open string
