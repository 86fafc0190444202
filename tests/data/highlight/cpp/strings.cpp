s = "a\"b" + "\\" + "x\\" + "tab\there";
s = "unterminated
t = "continued \
  next line \" still" after;
u = "two \
lines \
three" end;
c = '\'' + 'a' + '\\' + 'ab' + '\n' + '
d = "" '' "\
"
e = 'x\
f = "'" '"';
