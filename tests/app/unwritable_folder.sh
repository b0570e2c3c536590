#!/bin/sh
# Runs a test program with two folders no file can be made in, named as Windows paths:
#   MDF_UNWRITABLE_FOLDER   a folder of its own
#   MDF_LOCKED_TEMP_PARENT  a writable folder whose subfolder "CorvaneTempData" (holding one file) is such a folder
# Each is made read-only on the Linux side (chmod a-w); for a user whom that does not stop (root), immutable as
# well (chattr +i). MDF_UNWRITABLE_HOW says which ("read-only" or "immutable"); without either the variables are
# not set. Usage: unwritable_folder.sh WINE_RUN PROGRAM [ARGUMENTS...]
wine_run="$1"; shift
dir=$(mktemp -d)
mkdir -p "$dir/unwritable" "$dir/locked/CorvaneTempData"
echo "left by an earlier run" >"$dir/locked/CorvaneTempData/kept.txt"
how=read-only
# Makes the folder take no new file; false when it cannot.
lock() {
  chmod a-w "$1"
  if touch "$1/.probe" 2>/dev/null; then
    rm -f "$1/.probe"
    how=immutable
    chattr +i "$1" 2>/dev/null || return 1
    if touch "$1/.probe" 2>/dev/null; then rm -f "$1/.probe"; return 1; fi
  fi
  return 0
}
if lock "$dir/unwritable" && lock "$dir/locked/CorvaneTempData"; then
  export MDF_UNWRITABLE_FOLDER="Z:$dir/unwritable" MDF_LOCKED_TEMP_PARENT="Z:$dir/locked" MDF_UNWRITABLE_HOW=$how
fi
"$wine_run" "$@"
status=$?
for folder in "$dir/unwritable" "$dir/locked/CorvaneTempData"; do
  chattr -i "$folder" 2>/dev/null
  chmod u+w "$folder"
done
rm -rf "$dir"
exit $status
