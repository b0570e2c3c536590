#!/bin/sh
# Runs a test program with MDF_SMALL_DISK naming (as a Windows path) an empty folder on which writing stops
# after 256 KiB: a small file system of its own when this user may mount one (MDF_SMALL_DISK_KIND=filesystem,
# a write past the end fails as a full disk), otherwise a limit on the size of the files the program writes
# (MDF_SMALL_DISK_KIND=limit). Usage: small_disk.sh WINE_RUN PROGRAM [ARGUMENTS...]
wine_run="$1"; shift
dir=$(mktemp -d)
kind=limit
if mount -t tmpfs -o size=256k tmpfs "$dir" 2>/dev/null; then
  kind=filesystem
fi
export MDF_SMALL_DISK="Z:$dir" MDF_SMALL_DISK_KIND=$kind
if [ "$kind" = limit ]; then
  # A write past the limit then fails instead of ending the program.
  trap '' XFSZ
  ulimit -f 512
fi
"$wine_run" "$@"
status=$?
[ "$kind" = filesystem ] && umount "$dir"
rm -rf "$dir"
exit $status
