// Every reserved word, then near misses in other letter cases.
if do cdecl case _cdecl __cdecl char asm; catch for break else new
__int8 __int16 int __int32 __int64 false bool long void enum delete
_pascal __pascal pascal class float this goto auto __thread while friend
signed double __try try __dispid true public inline __rtti __classid
__declspec using const default _stdcall union __stdcall static __except
wchar_t mutable _fastcall __fastcall short typeid sizeof __finally namespace
switch typedef throw extern __import _import private template __closure
unsigned return volatile _export __export __published explicit typename
struct register continue __automated virtual protected operator
dynamic_cast const_cast static_cast __property reinterpret_cast
Int WHILE int8 If iF Class _int64 __INT64 ReturN x_1 _ __ a9 longlong
verylongidentifierthatgoesonandonbeyondeveryhashvalueofthetable_and_more
élan naïve
