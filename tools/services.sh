# Sourced by the commands that run our programs: starts an X display, a Wine server and, when MDF_PG_ROOT names a
# folder, a PostgreSQL server for this run, and stops exactly those at exit (or on an interrupt). Needs env.sh first.
#   mdf_start_services   - Xvfb on a display it picks itself (-displayfd), the prefix, a persistent wineserver, and
#                          the database server of the live-target and listing tests (postgres.sh)
#   mdf_stop_services    - stops what mdf_start_services started; installed as an exit trap
MDF_XVFB_PID=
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
  mdf_prepare_prefix
  # A persistent server keeps each program's start near 0.05 s. Its output must not reach the caller's pipes, or
  # the caller would wait for it forever.
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null &
  sleep 0.2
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

# Waits (at most 30 s) until the desktop of this run's prefix is up. A program that finds none starts it itself, and
# the desktop's process then holds that program's standard handles: a test runner reading them would wait for the
# whole run.
mdf_wait_for_desktop() {
  local pid
  for _ in $(seq 1 300); do
    for pid in $(pgrep -f 'explorer.exe /desktop'); do
      tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && return 0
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
  "$WINESERVER" -k >/dev/null 2>&1 || true
  if [ -n "$MDF_XVFB_PID" ]; then
    kill "$MDF_XVFB_PID" >/dev/null 2>&1 || true
    wait "$MDF_XVFB_PID" 2>/dev/null || true
    MDF_XVFB_PID=
  fi
}
