#!/usr/bin/env bash
# Two set-ups that start together on a machine that lacks packages: both must succeed, and the packages are
# installed once. The package tools are stand-ins on PATH: dpkg-query answers from a state folder, and apt-get
# fails, as the real one does, when another install holds its lock.
set -uo pipefail
root=$1
state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
mkdir "$state/bin"
cat >"$state/bin/dpkg-query" <<'TOOL'
#!/usr/bin/env bash
[ -f "$MDF_FAKE_STATE/installed" ] && echo 'install ok installed'
exit 0
TOOL
cat >"$state/bin/apt-get" <<'TOOL'
#!/usr/bin/env bash
case " $* " in
  *" install "*)
    mkdir "$MDF_FAKE_STATE/dpkg-lock" 2>/dev/null || { echo "E: Could not get lock" >&2; exit 100; }
    echo x >>"$MDF_FAKE_STATE/installs"
    sleep 1
    touch "$MDF_FAKE_STATE/installed"
    rmdir "$MDF_FAKE_STATE/dpkg-lock" ;;
esac
exit 0
TOOL
chmod +x "$state/bin/"*
export PATH="$state/bin:$PATH" MDF_FAKE_STATE="$state" MDF_SETUP_LOCK="$state/setup.lock"
bash "$root/tools/setup.sh" >"$state/one.log" 2>&1 &
one=$!
bash "$root/tools/setup.sh" >"$state/two.log" 2>&1 &
two=$!
wait $one; rc1=$?
wait $two; rc2=$?
installs=$(wc -l <"$state/installs" 2>/dev/null || echo 0)
if [ $rc1 -ne 0 ] || [ $rc2 -ne 0 ] || [ "$installs" -ne 1 ]; then
  echo "setup_lock: exit codes $rc1 and $rc2, $installs install(s); expected 0, 0 and one install"
  cat "$state/one.log" "$state/two.log"
  exit 1
fi
echo "setup_lock: both set-ups succeeded, one install"
