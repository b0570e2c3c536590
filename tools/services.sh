# Sourced by the commands that run our programs: starts an X display, a Wine server and, when MDF_PG_ROOT names a
# folder, a PostgreSQL server for this run, and stops exactly those at exit (or on an interrupt). Needs env.sh first.
#   mdf_start_services   - Xvfb on a display it picks itself (-displayfd), the prefix, a persistent wineserver, and
#                          the database server of the live-target and listing tests (postgres.sh)
#   mdf_stop_services    - stops what mdf_start_services started; installed as an exit trap
MDF_XVFB_PID=
MDF_WINESERVER_PID=
MDF_SERVICES_STARTED=
source "$(dirname "${BASH_SOURCE[0]}")/postgres.sh"

mdf_start_services() {
  local fdfile display
  fdfile=$(mktemp)
  # Xvfb writes the display number it bound to the given descriptor: no two runs can pick the same one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 </dev/null &
  MDF_XVFB_PID=$!
  for _ in $(seq 1 100); do
    display=$(head -n1 "$fdfile" 2>/dev/null)
    [ -n "$display" ] && break
    sleep 0.1
  done
  rm -f "$fdfile"
  if [ -z "$display" ]; then
    echo "services: Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$display"
  MDF_SERVICES_STARTED=1
  trap mdf_stop_services EXIT
  trap 'mdf_stop_services; exit 130' INT TERM
  # One prefix, one Wine server, one desktop: a run that joined the server of another run would put its windows
  # on its own display while the desktop and its cursor-clipping window live on the other one (X then fails the
  # program at random, BadWindow), and its stop would end the other run's programs. The check and the start are
  # one step under a lock, so two runs starting together cannot both find the prefix free.
  local lockfd
  mkdir -p "$WINEPREFIX"
  exec {lockfd}>"$WINEPREFIX/.services.lock"
  flock "$lockfd"
  if ! mdf_wait_for_free_prefix; then
    exec {lockfd}>&-
    MDF_SERVICES_STARTED=
    kill "$MDF_XVFB_PID" >/dev/null 2>&1
    MDF_XVFB_PID=
    return 1
  fi
  mdf_prepare_prefix {lockfd}>&-
  # A persistent server keeps each program's start near 0.05 s. Its output must not reach the caller's pipes, or
  # the caller would wait for it forever; nor may it hold the lock.
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null {lockfd}>&- &
  # The server goes into the background on its own: its process is found by the prefix it serves.
  for _ in $(seq 1 50); do
    MDF_WINESERVER_PID=$(mdf_prefix_servers | head -n1)
    [ -n "$MDF_WINESERVER_PID" ] && break
    sleep 0.1
  done
  exec {lockfd}>&-
  # Wine's background services outlive the program that started them and keep its standard handles open; started
  # here, away from any caller's pipes, a test runner never waits on them.
  "$WINELOADER" wineboot >/dev/null 2>&1 </dev/null
  # Wine closes the desktop (and its explorer process) a moment after its last program ends, and the next program
  # waits for a new one; on some machines that costs twenty seconds a program. One idle command interpreter keeps
  # the desktop open for the whole run. It waits on a pipe that ends when this shell does, and the server's
  # shutdown at stop ends it too.
  tail -f /dev/null --pid=$$ 2>/dev/null | "$WINELOADER" cmd.exe >/dev/null 2>&1 &
  mdf_wait_for_desktop
  mdf_set_resource_database
  if [ -n "${MDF_PG_ROOT:-}" ]; then
    mdf_start_postgres || return 1
  fi
}

# A desktop session's display carries a resource database (the root window's RESOURCE_MANAGER); a bare Xvfb has
# none, and then every font Wine selects into a window's DC makes Xlib read and parse the resource files again.
# One harmless entry gives the virtual display what a desktop has; nothing drawn depends on it. It is set once the
# Wine desktop holds a connection: Xvfb clears the root window's properties when its last client leaves.
mdf_set_resource_database() {
  command -v xprop >/dev/null 2>&1 || return 0
  xprop -root -f RESOURCE_MANAGER 8s -set RESOURCE_MANAGER '*mdfVirtualDisplay: true' >/dev/null 2>&1 || true
}

# The Wine servers of this prefix that are running now (another run's, or a program started by hand with it). A
# server works in a folder named after the prefix's device and inode ("server-<dev>-<inode>", both in hex), so the
# prefix is known by what it is, not by the path it was named by: two checkouts seen at one path from two mount
# namespaces are two prefixes, and one prefix reached through a link is one.
mdf_prefix_servers() {
  local pid id
  [ -d "$WINEPREFIX" ] || return 0
  id=$(printf 'server-%x-%x' "0x$(stat -c '%D' "$WINEPREFIX")" "$(stat -c '%i' "$WINEPREFIX")")
  for pid in $(pgrep '^wineserver'); do
    [ "$(basename "$(readlink "/proc/$pid/cwd" 2>/dev/null)")" = "$id" ] && echo "$pid"
  done
  return 0
}

# Waits until no Wine server serves this prefix (at most MDF_PREFIX_WAIT seconds, default 900), saying once whose
# it is; fails after that.
mdf_wait_for_free_prefix() {
  local waited=0 limit=${MDF_PREFIX_WAIT:-900} pids pid
  while pids=$(mdf_prefix_servers) && [ -n "$pids" ]; do
    if [ "$waited" -eq 0 ]; then
      for pid in $pids; do
        echo "services: the prefix $WINEPREFIX is in use by another run (Wine server $pid on display" \
             "$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | sed -n 's/^DISPLAY=//p')); waiting for it to end" >&2
      done
    fi
    if [ "$waited" -ge "$((limit * 2))" ]; then
      echo "services: the prefix is still in use; give this run a prefix of its own (WINEPREFIX=<checkout>/build/wineprefix)" >&2
      return 1
    fi
    sleep 0.5
    waited=$((waited + 1))
  done
  return 0
}

# Waits (at most 30 s) until the desktop of this run's prefix is up. A program that finds none starts it itself, and
# the desktop's process then holds that program's standard handles: a test runner reading them would wait for the
# whole run.
mdf_wait_for_desktop() {
  local pid ours theirs
  ours=$(stat -L -c '%d:%i' "$WINEPREFIX")
  for _ in $(seq 1 300); do
    for pid in $(pgrep -f 'explorer.exe /desktop'); do
      # The prefix as that process sees it (through its own root: it may live in another mount namespace).
      theirs=$(tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | sed -n 's/^WINEPREFIX=//p')
      [ -n "$theirs" ] && [ "$(stat -L -c '%d:%i' "/proc/$pid/root$theirs" 2>/dev/null)" = "$ours" ] && return 0
    done
    sleep 0.1
  done
  echo "services: the Wine desktop did not start" >&2
  return 1
}

mdf_stop_services() {
  [ -n "$MDF_SERVICES_STARTED" ] || return 0
  MDF_SERVICES_STARTED=
  mdf_stop_postgres
  # Only the server this run started: "-k" ends whichever server serves the prefix now.
  if [ -n "$MDF_WINESERVER_PID" ] && kill -0 "$MDF_WINESERVER_PID" 2>/dev/null; then
    "$WINESERVER" -k >/dev/null 2>&1 || true
  fi
  MDF_WINESERVER_PID=
  if [ -n "$MDF_XVFB_PID" ]; then
    kill "$MDF_XVFB_PID" >/dev/null 2>&1 || true
    wait "$MDF_XVFB_PID" 2>/dev/null || true
    MDF_XVFB_PID=
  fi
}
