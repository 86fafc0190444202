/* The start of a program, in AT&T syntax
   with a comment over lines */
#include <asm/unistd.h>
# include "local.h"
#define EXIT_CODE(x) \
        ((x) & 0xff) /* in a macro */
#if defined(__x86_64__) // a line comment
# 1 "start.S"
#endif
# an ordinary comment, 'no char'
        .section .rodata, "a", @progbits
greeting:
        .asciz  "Hello, \"world\" # not a comment\n"
        .byte   'a, '\n, 'b', 0x1F, 0b101, 017, 42, -3
        .set    LENGTH, . - greeting
        .text
        .globl  _start
        .type   _start, @function
_start: movq    $__NR_write, %rax      # write(1, greeting, LENGTH)
        movl    $1, %edi; leaq greeting(%rip), %rsi
        movq    $LENGTH, %rdx
        syscall
.Lloop: decl    %ecx
        jnz     .Lloop
1:      movl    $-1, %eax
        jmp     1b; jmp 1f
        rep movsb
        movss   %xmm0, 8(%rsp,%rcx,4)
        fld     %st(1)
1:      ret     /* block */ // line
        .size   _start, . - _start
/* unclosed at the end
