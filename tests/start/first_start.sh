#!/usr/bin/env bash
# The README's run command as a new user meets it: a Wine prefix that does not exist yet and no display. run.sh
# must prepare the prefix, start a virtual display and show the first window ("Select SQL Database"); it exits 0
# only then. Everything it makes goes into a scratch folder that is removed at the end. The program is already
# built by the test command, so run.sh's build step has nothing to do.
set -uo pipefail
root=$1
scratch=$(mktemp -d "${TMPDIR:-/tmp}/mdf-first-start.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
# Nothing of the test command's own services: no display, no slots, no database server.
env -u DISPLAY -u WAYLAND_DISPLAY -u MDF_TEST_SLOTS -u MDF_SLOT_DIR -u MDF_PG_ROOT -u WINEPREFIX \
    -u CTEST_RESOURCE_GROUP_COUNT -u CTEST_RESOURCE_GROUP_0 -u CTEST_RESOURCE_GROUP_0_DISPLAY \
    WINEPREFIX="$scratch/prefix" MDF_RUN_DIR="$scratch" MDF_JOBS=1 bash "$root/run.sh"
status=$?
[ $status -eq 0 ] || { echo "first_start: run.sh failed ($status) with a new prefix and no display"; exit 1; }
[ -s "$scratch/run-screenshot.png" ] || { echo "first_start: run.sh wrote no screenshot"; exit 1; }
echo "first_start: the first window showed on a new prefix without a display"
