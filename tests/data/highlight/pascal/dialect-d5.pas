procedure P; overload; platform; deprecated;
procedure Q; reintroduce; stdcall;
package requires contains
property X: Integer read FX implements IX;
// comment
