#!/usr/bin/env bash
# Installs what building and testing need, when it is missing (Debian packages; run as root). The host g++
# builds the sanitizer run of the page-layout parsers and, with libx11-dev, the tests' capture of the X display.
# Two commands that start together on a new machine (./run.sh and ./test.sh, say) both find packages missing:
# the second waits for the first one's install (a lock of our own, then the package manager's own lock) and then
# installs only what is still missing, instead of failing on the package manager's lock.
set -euo pipefail
packages=(cmake ninja-build g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix mingw-w64-tools
          wine wine64 fonts-wine xvfb googletest imagemagick procps ccache g++
          unixodbc odbc-postgresql postgresql iproute2 x11-utils libx11-dev)
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }
missing() {
  need=()
  local pkg
  for pkg in "${packages[@]}"; do
    have "$pkg" || need+=("$pkg")
  done
}
missing
[ ${#need[@]} -eq 0 ] && exit 0

# How long to wait for another install (seconds).
wait_limit=${MDF_SETUP_LOCK_WAIT:-1800}
lock=${MDF_SETUP_LOCK:-/var/lock/mdf-recovery-setup.lock}
exec 9>"$lock"
if ! flock -n 9; then
  echo "setup: another set-up is installing packages; waiting for it (at most $wait_limit s)"
  flock -w "$wait_limit" 9 || { echo "setup: the other set-up did not finish within $wait_limit s"; exit 1; }
fi
missing
[ ${#need[@]} -eq 0 ] && exit 0
echo "setup: installing ${need[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get -o DPkg::Lock::Timeout="$wait_limit" update -qq
apt-get -o DPkg::Lock::Timeout="$wait_limit" install -y -qq --no-install-recommends "${need[@]}" >/dev/null
