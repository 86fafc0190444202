library Plugin;

function Twice(N: Integer): Integer; stdcall;
begin
  Result := 2 * N;
end;

exports
  Twice;

begin
end.
