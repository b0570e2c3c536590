#!/usr/bin/env bash
# Sets up what is missing, builds the program (64-bit) and starts it under Wine on your display: the first window is
# the source selection, where you pick an .MDF file. The program takes only the standard switches of its kind.
#   ./run.sh                 build, then run on $DISPLAY
# With no display (DISPLAY unset or unreachable) it starts a virtual one (Xvfb), says so, waits for the first
# window, writes a screenshot to build/run-screenshot.png (the program's output to build/run.log; MDF_RUN_DIR names
# another folder for both) and closes the program again.
# The built program is build/x64/app/Halvergate.exe: a self-contained Windows program, to be copied to Windows as
# it is.
set -uo pipefail
cd "$(dirname "$0")"
root=$(pwd)
jobs=${MDF_JOBS:-$(nproc)}

bash tools/setup.sh || exit 1
mkdir -p build
if [ ! -f build/x64/build.ninja ]; then
  cmake -S "$root" -B build/x64 -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/toolchain-x86_64.cmake" \
    >build/x64.configure.log 2>&1 || { cat build/x64.configure.log; exit 1; }
fi
cmake --build build/x64 -j "$jobs" --target halvergate || exit 1
exe="$root/build/x64/app/Halvergate.exe"
echo "run: built $exe"

# The program's own Wine prefix (settings kept between runs), made on first use with the fonts its windows expect.
export WINEPREFIX="${WINEPREFIX:-$HOME/.wine-mdfrecovery}"
source tools/env.sh

if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
  mdf_prepare_prefix
  echo "run: starting the program on display $DISPLAY"
  exec $MDF_WINE_LAYOUT "$WINELOADER" "$exe"
fi

# No display: the test command's services give a virtual one (Xvfb) and a Wine server, stopped again at exit.
source tools/services.sh
mdf_start_services || { echo "run: no display, and the virtual one or Wine did not start"; exit 1; }
echo "run: no display found; started a virtual one (Xvfb) on $DISPLAY"
out=${MDF_RUN_DIR:-$root/build}
mkdir -p "$out"
log="$out/run.log"
$MDF_WINE_LAYOUT "$WINELOADER" "$exe" >"$log" 2>&1 </dev/null &
program=$!
# The first window is the source selection; wait for it (at most MDF_FIRST_WINDOW_WAIT seconds, default 120: a
# loaded machine can be slow to start Wine).
shown= start=$SECONDS limit=${MDF_FIRST_WINDOW_WAIT:-120}
while [ $((SECONDS - start)) -lt "$limit" ]; do
  xwininfo -root -tree 2>/dev/null | grep -q '"Select SQL Database"' && { shown=1; break; }
  if ! kill -0 "$program" 2>/dev/null; then
    echo "run: the program ended before its first window; its last output ($log):"
    tail -n 20 "$log"
    exit 1
  fi
  sleep 0.1
done
sleep 0.5
shot="$out/run-screenshot.png"
import -window root "$shot" || { echo "run: the screenshot could not be taken"; exit 1; }
if [ -n "$shown" ]; then
  echo "run: screenshot of the first window written to $shot"
else
  echo "run: the first window did not appear within $limit s; screenshot of the screen as it is written to $shot"
fi
kill "$program" >/dev/null 2>&1 || true
wait "$program" 2>/dev/null || true
[ -n "$shown" ]
