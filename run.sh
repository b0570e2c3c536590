#!/usr/bin/env bash
# Sets up what is missing, builds the program (64-bit) and starts it under Wine on your display: the first window is
# the source selection, where you pick an .MDF file. The program takes only the standard switches of its kind.
#   ./run.sh                 build, then run on $DISPLAY
# With no display (DISPLAY unset or unreachable) it starts a virtual one (Xvfb), says so, waits for the first
# window, writes a screenshot to build/run-screenshot.png and closes the program again.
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
  exec "$WINELOADER" "$exe"
fi

# No display: the test command's services give a virtual one (Xvfb) and a Wine server, stopped again at exit.
source tools/services.sh
mdf_start_services || { echo "run: no display, and Xvfb did not start"; exit 1; }
echo "run: no display found; started a virtual one (Xvfb) on $DISPLAY"
"$WINELOADER" "$exe" >/dev/null 2>&1 </dev/null &
program=$!
# The first window is the source selection; wait for it (at most a minute: the first start makes the prefix).
shown=
for _ in $(seq 1 600); do
  xwininfo -root -tree 2>/dev/null | grep -q '"Select SQL Database"' && { shown=1; break; }
  kill -0 "$program" 2>/dev/null || { echo "run: the program ended before its first window"; exit 1; }
  sleep 0.1
done
sleep 0.5
shot="$root/build/run-screenshot.png"
import -window root "$shot" || { echo "run: the screenshot could not be taken"; exit 1; }
if [ -n "$shown" ]; then
  echo "run: screenshot of the first window written to $shot"
else
  echo "run: the first window did not appear within a minute; screenshot of the screen as it is written to $shot"
fi
kill "$program" >/dev/null 2>&1 || true
wait "$program" 2>/dev/null || true
[ -n "$shown" ]
