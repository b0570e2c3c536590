# Sourced by the build and test scripts: where Wine is and how it runs our programs. It only sets variables;
# it starts nothing and keeps the caller's DISPLAY (the test command starts and stops its own services).
export WINEARCH=win64
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-mdfrecovery}"
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG="${WINEDEBUG:--all}"
# winedbg disabled: a crashing program ends at once instead of waiting for a debugger nobody reads.
# mscoree and mshtml disabled: no .NET or Gecko installer dialogs when a prefix is made.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=;winedbg.exe=d}"
# Words put before the loader wherever a script starts it: "setarch <machine> -R" where the loader has no
# preloader beside it (Debian's has none), else nothing. The preloader reserves the address ranges Wine needs before
# anything else is mapped; without it a program's Linux heap (brk), which the kernel starts anywhere in the gigabyte
# above the loader's own data, now and then lies on the page Wine maps for the shared user data (0x7ffe0000, some
# 200 KB of that gigabyte: about one start in 5,000). Wine then ends the program at once with exit status 1, before
# its first line, and says why only in an error message that WINEDEBUG=-all silences. With the layout not randomized
# the heap starts right after the loader (0x7d005000), far below that page. Where the system does not let a program
# turn randomization off (a container's filter may not), the loader runs as before.
MDF_WINE_LAYOUT=
if [ ! -e "$WINELOADER-preloader" ] && setarch "$(uname -m)" -R true >/dev/null 2>&1; then
  MDF_WINE_LAYOUT="setarch $(uname -m) -R"
fi

# Makes the prefix when it does not exist yet, with the fonts our windows expect (Wine run through its 64-bit
# loader does not look in fonts-wine's folder, so Tahoma and Marlett are copied in).
mdf_prepare_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    $MDF_WINE_LAYOUT "$WINELOADER" wineboot -i >/dev/null 2>&1 </dev/null
  fi
  # Windows are not handed to a window manager (there is none): Wine then need not wait two seconds for one
  # whenever a captioned top-level window is hidden or destroyed.
  if ! grep -q '"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
    $MDF_WINE_LAYOUT "$WINELOADER" reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 </dev/null
  fi
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" f
  mkdir -p "$fonts"
  for f in tahoma.ttf tahomabd.ttf marlett.ttf; do
    [ -f "$fonts/$f" ] || [ ! -f "/usr/share/wine/fonts/$f" ] || cp "/usr/share/wine/fonts/$f" "$fonts/$f"
  done
}
