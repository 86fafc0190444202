' A comment
Option Explicit
Dim x, y : x = 10 : y = 2.5e3
If x >= 5 And y <> 0 Then
    WScript.Echo "x is ""big"": " & x
ElseIf x <= 1 Then
    Rem this is a statement word, not a comment
End If
d = #1/1/2000# : e = #open
s = "unterminated
Function Add(ByVal a, ByRef b) : Add = a + b - 1 * 2 / 3 \ 4 ^ 5 : End Function
Private Sub Test() ' trailing comment
  Set obj = CreateObject("Scripting.FileSystemObject") : obj.Run {x}; [y]
  ON error resume next: PROPERTY Get
End Sub
h = &HFF: n = 1.5.2 ' odd number
