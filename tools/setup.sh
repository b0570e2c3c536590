#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian packages; run as root). The host g++
# builds the sanitizer run of the page-layout parsers.
set -euo pipefail
need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
for pkg in cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools \
           wine wine64 fonts-wine xvfb googletest imagemagick procps ccache g++ \
           unixodbc odbc-postgresql postgresql iproute2 x11-utils; do
  have "$pkg" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
  echo "setup: installing ${need[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi
