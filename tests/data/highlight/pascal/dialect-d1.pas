// Two slashes are symbols in version 1
procedure P; stdcall; cdecl; safecall;
finalization
package requires contains
threadvar resourcestring
