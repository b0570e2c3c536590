# Sourced by the build and test scripts: the Wine environment, a persistent wineserver and an X display.
# Safe to source repeatedly; it starts only what is not running yet.
_envdir=$(cd "$(dirname "${BASH_SOURCE[0]:-$0}")" && pwd)
export WINEARCH=win64
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-mdfrecovery}"
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export DISPLAY="${DISPLAY_FOR_TESTS:-:97}"

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  mkdir -p "$WINEPREFIX"
  "$WINELOADER" wineboot -i >/dev/null 2>&1 </dev/null
fi
# A persistent server keeps each test program's start near 0.05 s. Its output must not reach the caller's
# pipes, or the caller would wait for it forever.
if ! pgrep -u "$(id -u)" -f "wineserver.* -p" >/dev/null 2>&1; then
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null &
  sleep 0.3
fi
# Wine's background services (winedevice, services, explorer) outlive the program that started them and keep
# its standard handles open; started here, away from any caller's pipes, a test runner never waits on them.
if ! pgrep -u "$(id -u)" -f 'winedevice.exe' >/dev/null 2>&1; then
  "$WINELOADER" wineboot >/dev/null 2>&1 </dev/null
fi
if [ ! -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
  (Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 </dev/null &)
  for _i in 1 2 3 4 5 6 7 8 9 10; do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.2; done
fi
unset _envdir _i
