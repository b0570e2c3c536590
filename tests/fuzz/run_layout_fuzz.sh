#!/usr/bin/env bash
# Builds the page-layout parsers natively with AddressSanitizer and UndefinedBehaviorSanitizer and fuzzes them for
# a bounded time with a fixed seed (see layout_fuzz.cpp). Any sanitizer report fails the run.
#   run_layout_fuzz.sh <build folder> <mdf folder> [seed] [seconds]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
out=$1
mdf=$2
seed=${3:-1}
seconds=${4:-20}
mkdir -p "$out"
compiler=$(command -v g++ || command -v clang++) || { echo "run_layout_fuzz: no native C++ compiler"; exit 1; }
launcher=$(command -v ccache || true)
flags=(-std=c++17 -g -O1 -fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=all
       -Wall -Wextra -Wno-unused-parameter -I"$here/native" -I"$root/engine/file" -I"$root/engine/records"
       -I"$root/engine/catalog" -I"$root/cellstore")
$launcher "$compiler" "${flags[@]}" -o "$out/layout_fuzz" "$here/layout_fuzz.cpp" \
  "$root/engine/records/RecordLayout.cpp" "$root/engine/records/LargeValueLayout.cpp" \
  "$root/engine/catalog/ColumnInfoLayout.cpp" "$root/engine/file/PageAllocation.cpp" \
  "$root/engine/file/AllocationEvidence.cpp"
export ASAN_OPTIONS=abort_on_error=0:halt_on_error=1:detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
exec "$out/layout_fuzz" "$mdf" "$seed" "$seconds"
