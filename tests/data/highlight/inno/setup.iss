; Inno Setup script
[Setup]
AppName=My Program
AppVersion=1.5
DefaultDirName={pf}\My Program
Compression=lzma2 ; not a comment
  [Files]
Source: "MyProg.exe"; DestDir: "{app}"; Flags: ignoreversion restartreplace
Source: "Readme.txt"; DestDir: "{app}"; Flags: isreadme
[Registry]
Root: HKCU; Subkey: "Software\My"; ValueType: string; ValueName: "x"; ValueData: "{app}"; Flags: uninsdeletekey
Root: HKLM; ValueType: dword; ValueData: 123; MinVersion: 4,5
[Run]
Filename: "{app}\MyProg.exe"; Description: "Launch"; Flags: nowait postinstall skipifsilent
#define Version "1.0"
Check: IsWin64 (x) {open [notsection] String STRING
[Code
