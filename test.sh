#!/usr/bin/env bash
# Sets up, builds both architectures and runs every test (64-bit programs under Wine; the 32-bit build is
# compiled only, to keep the code 32-bit clean). Exits non-zero when anything fails.
#   ./test.sh                       everything, as CI runs it
#   ./test.sh --x64-only [ARGS...]  the 64-bit build only; ARGS go to ctest (for example -R test_mfc_)
#   MDF_JOBS=N ./test.sh ...        at most N compile and test jobs at once (default: one per core)
#   MDF_STEP_CPU=1 ./test.sh ...    log each build step's and each test program's processor seconds (see
#                                   tools/step-cpu and tools/wine-run; tools/build-times reads them)
#   MDF_TEST_TIMEOUT=S ./test.sh    each test program's time limit in seconds (default 300; a few programs set
#                                   more): a hung program is ended a little before it by its watchdog, which names
#                                   the test that hung (cmake/WineTests.cmake)
#   MDF_DESKTOP_WAIT=S ./test.sh    how long the start of a slot's Wine desktop may take (default 120 s)
#   MDF_SOURCES_ALONE=1 ./test.sh --x64-only [ARGS...]
#                                   runs each source of the entries alone instead of the entries (tools/sources-alone;
#                                   -R matches <entry>@<source>)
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
# One test slot (an X display and a Wine prefix of its own) per test job: no program shares its display, its
# foreground or its focus with another (tools/services.sh).
export MDF_TEST_SLOTS=$jobs
export MDF_SLOT_DIR="$root/build/slots"
source tools/env.sh
source tools/services.sh

# MDF_STEP_CPU=1: every compile and link step runs through tools/step-cpu, which logs its processor seconds to
# build/<arch>/step-cpu.log for tools/build-times (and leaves the compiler cache out: the figures are a fresh
# clone's).
launchers=()
if [ -n "${MDF_STEP_CPU:-}" ]; then
  for lang in C CXX; do
    launchers+=("-DCMAKE_${lang}_COMPILER_LAUNCHER=$root/tools/step-cpu")
  done
  launchers+=("-DCMAKE_CXX_LINKER_LAUNCHER=$root/tools/step-cpu")
fi
configure() { # dir toolchain
  cmake -S "$root" -B "$1" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$root/cmake/$2" "${launchers[@]}" >"$1.configure.log" 2>&1 \
    || { cat "$1.configure.log"; return 1; }
}
# Each phase's wall seconds go to build/phase-times.txt, which tools/build-times reads beside ninja's and ctest's
# own timings.
: >build/phase-times.txt
phase() { # name command...
  local start=$SECONDS
  "${@:2}"
  local rc=$?
  echo "$1 $((SECONDS - start))" >>build/phase-times.txt
  return $rc
}
build_tree() { # dir toolchain
  configure "$1" "$2" && cmake --build "$1" -j "$jobs"
}
# With MDF_STEP_CPU=1 each test program's processor seconds go to build/x64/test-cpu.log too (tools/wine-run).
if [ -n "${MDF_STEP_CPU:-}" ]; then
  export MDF_TEST_CPU_LOG="$root/build/x64/test-cpu.log"
  rm -f "$MDF_TEST_CPU_LOG"
fi
run_tests() { # ctest arguments
  # CTest's own option names the slots' resource file.
  local resources=(--resource-spec-file "$MDF_SLOT_DIR/resources.json") dir=build/x64
  if [ -n "${MDF_SOURCES_ALONE:-}" ]; then
    dir=build/x64/sources-alone
    tools/sources-alone build/x64 "$dir" || return 1
  fi
  (cd "$dir" && ctest --output-on-failure -j "$jobs" "${resources[@]}" "$@")
}
status=0
phase x64 build_tree build/x64 toolchain-x86_64.cmake || status=1
# The 32-bit tree is only compiled, so it builds while the tests run, at a lower priority: it takes the processor
# time the test programs leave while they wait for their windows and the display. Its output goes to
# build/x86.build.log, shown when it fails.
x86_pid=
if [ $status -eq 0 ] && [ -z "$x64_only" ]; then
  (
    renice -n 10 -p "$BASHPID" >/dev/null
    phase x86 build_tree build/x86 toolchain-i686.cmake
  ) >build/x86.build.log 2>&1 </dev/null &
  x86_pid=$!
fi
if [ $status -eq 0 ]; then
  phase services mdf_start_services || status=1
fi
if [ $status -eq 0 ]; then
  phase tests run_tests "$@" || status=1
fi
mdf_stop_services
if [ -n "$x86_pid" ]; then
  if wait "$x86_pid"; then
    echo "test.sh: the 32-bit build passed (its output: build/x86.build.log)"
  else
    status=1
    echo "test.sh: the 32-bit build FAILED; the end of build/x86.build.log:"
    tail -n 60 build/x86.build.log
  fi
fi

echo "test.sh: seconds per phase: $(tr '\n' ' ' <build/phase-times.txt)"
[ $status -eq 0 ] && echo "test.sh: all builds and tests passed" || echo "test.sh: FAILED"
exit $status
