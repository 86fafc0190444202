Attribute VB_Name = "Ledger"
Option Explicit
' A comment with "quotes" inside
REM an old-style comment: If x Then
Private Sub Total(ByVal amount As Double)
    Dim s As String, d As Date
    s = "He said ""hi"" twice"
    s = "unterminated
    d = #12/31/1999#
    d = #1/1/2000
    If amount >= 1.5E+3 And amount <> 0 Then amount = amount * 2.5 : Beep
    x = (a + b) / c - d ^ 2 & "x" ; y
    Rem: rem,remainder Remark
    arr(1) = {}
    n = 123 + .5 + 1..2 + 7e
    If x < y Or x <= y Or x > y Then Exit Sub
    MsgBox Chr(65) @ $ ! ? ~ ` \ [ ] % é
    Call DoEvents  ' trailing comment
End Sub
