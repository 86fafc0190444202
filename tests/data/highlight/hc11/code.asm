* 68HC11 comment line
        ORG   $F800
START   LDAA  #$10      load accumulator
        LDAB  #%1010    * binary operand then comment
        STAA  $1000,X
        BRA   *         branch to itself
        NOP             no operand, so this is comment text
        ABA   * also comment
        ldaa  #12       lower case is no mnemonic
LOOP    DECA
        BNE   LOOP
        FCC   "Hello"
        FCB   'A',13,10
VALUE   EQU   42
        PAGE
        OPT   l
        RMB   10
        TEST
        END
        JMP   (LABEL) ; semicolon
