unit Keywords;

interface

uses SysUtils, Classes;

type
  TShape = class(TObject)
  private
    FSize: Integer;
  protected
    procedure Grow; virtual; abstract;
  public
    constructor Create; overload;
    destructor Destroy; override;
    function Area: Double; dynamic;
    procedure Paint; message 15;
  published
    property Size: Integer read FSize write FSize default 0;
  automated
    procedure Show; dispid 1;
  end;

  TPoint = packed record
    X, Y: Integer;
  end;

  TList = array of TShape;
  TFile = file of Byte;
  TChars = set of Char;
  TOld = object
  end;
  IShape = interface
  end;
  IDisp = dispinterface
  end;
  TPtr = ^TShape;
  TText = string;

threadvar
  Counter: Integer;

resourcestring
  SHello = 'Hello';

const
  Limit = 10;

var
  Shape: TShape;

procedure Far1; far;
procedure Near1; near;
procedure Call1; cdecl;
procedure Call2; pascal;
procedure Call3; register;
procedure Call4; safecall;
procedure Call5; stdcall;
procedure Ext; external 'lib.so';
procedure Fwd; forward;
procedure Exp; export;
procedure Inl; inline;
procedure Old; deprecated;
procedure Plat; platform;
function Asm1: Integer; assembler;

implementation

label Done;

constructor TShape.Create;
begin
  inherited Create;
end;

procedure TShape.Paint;
var
  I: Integer;
  P: Pointer absolute I;
begin
  if (I > 0) and not (I < 0) or (I = 0) xor False then
    I := I div 2 mod 3 shl 1 shr 1
  else
    I := 0;
  for I := 10 downto 1 do ;
  for I := 1 to 10 do
    with Self do ;
  while I > 0 do Dec(I);
  repeat Inc(I) until I > 5;
  case I of
    1: goto Done;
  end;
  try
    raise Exception.Create('x');
  except
    on E: Exception do ;
  end;
  try
    P := nil;
  finally
  end;
  if Self is TShape then (Self as TShape).Grow;
  if I in [1, 2] then ;
  Done:
end;

procedure TShape.Show; reintroduce;
begin
end;

initialization
  Shape := nil;
finalization
  Shape.Free;
end.
