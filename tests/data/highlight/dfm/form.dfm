object Form1: TForm1
  Left = 192
  Top = -10
  Caption = 'Form''s caption'#13#10'second'
  Color = $00FF8080
  Font.Height = -11
  Scale = 1.5e2
  Items.Strings = (
    'one'
    'two')
  Options = [opA, opB]
  Picture.Data = {
    0A544269746D6170
    FFFF}
  inline Frame: TFrame { short } end
  inherited Button1: TButton
    OnClick = Button1Click <x> /
  end
  Objects Ending Inheritedx END OBJECT
end
