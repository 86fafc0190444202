* A comment line starting with a star
  * indented star comment
&& a double ampersand comment
SET TALK OFF
LOCAL lnCount, lcName
lnCount = 10 * 2  && trailing comment
lcName = "double" + 'single' + [bracket] + "unterminated
ldDate = {^2000-01-01} + {open date
@ 1, 1 SAY "Hello" GET lcName
IF lnCount >= 5 AND !EMPTY(lcName) .OR. .T.
   DO FORM frmMain WITH &lcMacro
ENDIF
x = a % b / c - d ^ e ; f : g ? h ~ i | j
_screen.Caption = "x"
USE customers IN 0 SHARED
Foo.Bar = $ # \ ` } é 1.5
ThisForm Release _MSYSMENU
