void f()
{
  asm { mov ax, 1 }
  __asm mov eax, 1;
  _asm
  {
    push ebx /* saved */
    mov ebx, 2 // two
    /* a comment
       over lines */ pop ebx
  }
  asm mov ax, /* in a statement
  */ 3;
  int after = 1;
}
