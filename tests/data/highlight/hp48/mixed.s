* An RPL program with a SASM block and an Asm block.
::
  DUP ITE ( a comment
  over two lines ) %1 #=case
  (x) / % SEMI code
  CODE
LBL   A=C   W    copy the word
      RTN        no operand here
* a SASM comment line
      GOSBVL =POP1       a comment after the operand
                                  beyond the opcode field
      ENDCODE
  CODEM
  GOTO Label A=C
  % an Asm comment
  // another one
  (* a block
  comment *) SKIPYES
  /* and another
  */ *star
  (*x /*y
  !RPL
  ASSEMBLE
RPL
;
