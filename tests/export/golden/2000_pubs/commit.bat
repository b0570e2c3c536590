@echo off

if "%~1" == "" Goto Usage
if "%~2" == "" Goto Usage
if "%~3" == "" Goto Usage
if "%~4" == "" Goto Usage

osql -S "%~1" -d "%~2" -U "%~3" -P "%~4" -I -b -i "%~dp0Schema.sql"
if errorlevel 1 echo   Saving failed in Schema.sql
if errorlevel 1 Goto Failed
osql -S "%~1" -d "%~2" -U "%~3" -P "%~4" -I -b -i "%~dp0Data0.sql"
if errorlevel 1 echo   Saving failed in Data0.sql
if errorlevel 1 Goto Failed
osql -S "%~1" -d "%~2" -U "%~3" -P "%~4" -I -b -i "%~dp0Object.sql"
if errorlevel 1 echo   Saving failed in Object.sql
if errorlevel 1 Goto Failed
echo   Saving Done.....

Goto Exit

:Failed
exit /b 1

:Usage
echo Usage
echo   commit.bat Server_Name Database_Name User_Name Password
exit /b 2

:Exit