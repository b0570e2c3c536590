# Sourced by the build and test scripts: the Wine environment, a persistent wineserver and an X display.
# Safe to source repeatedly; it starts only what is not running yet. WINEPREFIX and DISPLAY_FOR_TESTS may be
# set by the caller (the test command uses a private prefix and a free display of its own).
export WINEARCH=win64
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-mdfrecovery}"
export WINELOADER=/usr/lib/wine/wine64
export WINESERVER=/usr/lib/wine/wineserver64
[ -x "$WINESERVER" ] || WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
export DISPLAY="${DISPLAY_FOR_TESTS:-:97}"

if [ "${_MDF_ENV_READY:-}" != "$WINEPREFIX$DISPLAY" ]; then
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    "$WINELOADER" wineboot -i >/dev/null 2>&1 </dev/null
  fi
  # A persistent server keeps each test program's start near 0.05 s; a second one for the same prefix exits
  # at once. Its output must not reach the caller's pipes, or the caller would wait for it forever.
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null &
  sleep 0.2
  # Wine's background services (winedevice, services, explorer) outlive the program that started them and
  # keep its standard handles open; started here, away from any caller's pipes, a test runner never waits
  # on them.
  "$WINELOADER" wineboot >/dev/null 2>&1 </dev/null
  if [ ! -e "/tmp/.X11-unix/X${DISPLAY#:}" ]; then
    (Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 </dev/null &)
    for _i in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do [ -e "/tmp/.X11-unix/X${DISPLAY#:}" ] && break; sleep 0.2; done
  fi
  export _MDF_ENV_READY="$WINEPREFIX$DISPLAY"
fi
unset _i
