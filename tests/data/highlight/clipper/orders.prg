* Star comment at the start of a line
   * indented star comment
// A line comment
/* A block comment
   over lines */
#include "inkey.ch"
#define MAX_ORDERS 100
FUNCTION Main()
   LOCAL nCount := 0, cName := "double", cOther := 'single'
   LOCAL cBad := "unterminated
   USE orders NEW
   DO WHILE !EOF() .AND. nCount < MAX_ORDERS
      nCount++ ; nCount += 2 * 3 /* inline */ / 4
      @ 10, 20 SAY cName
      ? aData[1], {|x| x + 1}
      SKIP
   ENDDO
   x := a % b ^ c \ d | e ~ f ` g é && h
   IF nCount >= 1.5 ; ENDIF
   return nil
/* open comment
