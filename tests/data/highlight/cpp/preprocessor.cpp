#include <stdio.h>
  #  define X 1 // one
#define X 1 /* c */
#define X /* c */ 1
#define A \
   continued \

   after an empty line
#define B /* a comment
   over lines */ then directive
#define C /* ends the line */
x # y
#define D /*/ not closed yet */ tail
#define E // \
#define F "a // b" /* c
*/
#define G 1 \ 
#
#if defined(X) && X > 1 /* one */ /* two */
#endif//
