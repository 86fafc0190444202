program Demo;

uses Widgets;

{ an older spelling of resourcestring }
stringresource
  SName = 'demo';

procedure Get(out Value: Integer);
begin
  Value := 1;
end;

begin
  Get(Result);
end.
