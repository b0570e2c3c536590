#!/bin/sh
# ccache-launcher.sh BASE_DIR CCACHE COMPILER ARG...: compiles through the compiler cache, with paths under
# BASE_DIR (the checkout) taken relative so checkouts built at one path share their objects.
#
# A precompiled header is made fresh from its headers. While the previous one still lies beside the header it is
# made from (CMake compiles cmake_pch.hxx.gch with -include cmake_pch.hxx), the cache takes that old file for an
# input: it preprocesses with -fpch-preprocess, which yields a single "#pragma GCC pch_preprocess" line in place of
# the headers, and so keys the new header by the old one's bytes alone. Two checkouts holding the same old header
# (the cache hands out the same bytes) and different edits then get one another's result, and a header edit goes
# unseen. Removing the old file first makes the cache read the headers themselves; the new header is still cached,
# so every checkout with the same headers gets the same bytes and shares the objects compiled against them.
base_dir=$1
ccache=$2
shift 2
header=
out=
prev=
for arg in "$@"; do
  case $prev in
    -x) case $arg in *-header) header=1 ;; esac ;;
    -o) out=$arg ;;
  esac
  case $arg in -x*-header) header=1 ;; esac
  prev=$arg
done
if [ -n "$header" ] && [ -n "$out" ]; then
  rm -f -- "$out"
fi
# The sloppiness lets the cache store a precompiled header and the objects compiled against one (CMake
# force-includes it by its full path).
CCACHE_BASEDIR=$base_dir CCACHE_SLOPPINESS=pch_defines,time_macros exec "$ccache" "$@"
