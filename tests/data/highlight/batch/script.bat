@echo off
rem A comment line
REM another
:: double colon comment
:label
  :indented_label
set NAME=%1 %~dp0 %* %%i %PATH% %ERRORLEVEL% 50%
if not exist "%NAME%" goto :eof
for %%f in (*.txt) do copy %%f backup\ > nul
IF ERRORLEVEL 1 CALL :sub 2
echo remember the rem
remark is no comment
Title Pause Shift CLS Start del cd on off in
echo. & echo done
