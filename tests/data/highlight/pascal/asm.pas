function Add(A, B: Integer): Integer; assembler;
asm
  mov eax, A   // first operand
  add eax, B   { second operand }
  (* several
     lines of comment *)
  { a brace comment
    over lines }
  {$IFDEF X} nop {$ENDIF}
  'str' ; db 1, 2
  @@loop: dec ecx; jnz @@loop
end;

procedure Inline1;
begin
  asm mov ax, 1 end;
  asm
    push ebx
  end
end;

procedure Unfinished;
asm
  { open
