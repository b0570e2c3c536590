#!/usr/bin/env bash
# Sets up, builds both architectures and runs every test (64-bit programs under Wine; the 32-bit build is
# compiled only, to keep the code 32-bit clean). Exits non-zero when anything fails.
set -uo pipefail
cd "$(dirname "$0")"
root=$(pwd)
jobs=$(nproc)

bash tools/setup.sh || exit 1
# A private Wine prefix for this checkout and an X display nobody else uses, both stopped at the end.
mkdir -p build
export WINEPREFIX="$root/build/wineprefix"
for n in $(seq 80 99); do
  [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { export DISPLAY_FOR_TESTS=":$n"; break; }
done
source tools/env.sh

configure() { # dir toolchain
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" >"$1.configure.log" 2>&1 \
    || { cat "$1.configure.log"; return 1; }
}
status=0
configure build/x64 toolchain-x86_64.cmake && cmake --build build/x64 -j "$jobs" || status=1
if [ $status -eq 0 ]; then
  configure build/x86 toolchain-i686.cmake && cmake --build build/x86 -j "$jobs" || status=1
fi
if [ $status -eq 0 ]; then
  (cd build/x64 && ctest --output-on-failure -j "$jobs") || status=1
fi

# The persistent Wine server and the X display were started for this run: stop them.
"$WINESERVER" -k >/dev/null 2>&1 || true
pkill -f "Xvfb $DISPLAY " >/dev/null 2>&1 || true
[ $status -eq 0 ] && echo "test.sh: all builds and tests passed" || echo "test.sh: FAILED"
exit $status
