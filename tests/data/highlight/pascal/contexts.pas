type
  TItem = class
  private
    FName: string;
    FItems: array of Integer;
    function GetItem(Index: Integer): Integer;
  public
    property Name: string read FName write FName stored True nodefault;
    property Items[Index: Integer]: Integer read GetItem; default;
    property Count: Integer index 3 read GetCount;
    property Flag: Boolean readonly;
    property Mode: Integer writeonly;
    property Intf: IUnknown read FIntf implements IUnknown;
    property Spread: Integer
      read FSpread
      write FSpread;
    property Commented: Integer { note } read FCommented;
  end;

{ Outside a property these are plain names }
var
  read, write, stored, index, name, readonly: Integer;

exports
  First name 'first',
  Second index 2 name 'second',
  Third;

exports Fourth name
  'fourth';

begin
  name := index;
end.
