#!/usr/bin/env bash
# Sets up, builds both architectures and runs every test (64-bit programs under Wine; the 32-bit build is
# compiled only, to keep the code 32-bit clean). Exits non-zero when anything fails.
#   ./test.sh                       everything, as CI runs it
#   ./test.sh --x64-only [ARGS...]  the 64-bit build only; ARGS go to ctest (for example -R test_mfc_)
#   MDF_JOBS=N ./test.sh ...        at most N compile and test jobs at once (default: one per core)
set -uo pipefail
cd "$(dirname "$0")"
root=$(pwd)
jobs=${MDF_JOBS:-$(nproc)}
x64_only=
if [ "${1:-}" = "--x64-only" ]; then x64_only=1; shift; fi

bash tools/setup.sh || exit 1
[ -d "$root/../shared/mdf" ] || { echo "test.sh: the shared folder $root/../shared/mdf is missing"; exit 1; }
mkdir -p build
# A private Wine prefix for this checkout; the X display, the Wine server and the database server of the
# live-target and listing tests are this run's own and are stopped at exit, however the run ends.
export WINEPREFIX="$root/build/wineprefix"
export MDF_PG_ROOT="$root/build/pgsql"
source tools/env.sh
source tools/services.sh

configure() { # dir toolchain
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" >"$1.configure.log" 2>&1 \
    || { cat "$1.configure.log"; return 1; }
}
status=0
configure build/x64 toolchain-x86_64.cmake && cmake --build build/x64 -j "$jobs" || status=1
if [ $status -eq 0 ] && [ -z "$x64_only" ]; then
  configure build/x86 toolchain-i686.cmake && cmake --build build/x86 -j "$jobs" || status=1
fi
if [ $status -eq 0 ]; then
  mdf_start_services || status=1
fi
if [ $status -eq 0 ]; then
  (cd build/x64 && ctest --output-on-failure -j "$jobs" "$@") || status=1
fi
mdf_stop_services

[ $status -eq 0 ] && echo "test.sh: all builds and tests passed" || echo "test.sh: FAILED"
exit $status
