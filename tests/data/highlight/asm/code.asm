; x86 comment
# hash comment
// slash comment
        .model small
start:  mov ax, 0FFh        ; hex
        MOV BX, 1234
        add eax, [ebx+4*ecx-8]
        cmp al, 'A'
        jne short start
        db "Hello, world", 13, 10, '$'
        lea si, msg & 0x7f | ~1 ^ 2
        fld1
        pfrcpit1 mm0, mm1
        int 21h
        shl ax, 1 / 2 <= >= << >> <> = ! ? @@ $ %
msg     db 'open string
        ret
