# Sourced by the commands that run our programs: starts X displays, Wine servers and, when MDF_PG_ROOT names a
# folder, a PostgreSQL server for this run, and stops exactly those at exit (or on an interrupt). Needs env.sh first.
#   mdf_start_services   - the run's own display: Xvfb on a display it picks itself (-displayfd), the prefix
#                          ($WINEPREFIX), a persistent wineserver and its desktop; with MDF_TEST_SLOTS=N (N > 1)
#                          N-1 more such displays, each with a prefix of its own (see "Test slots" below); and the
#                          database server of the live-target and listing tests (postgres.sh)
#   mdf_stop_services    - stops what mdf_start_services started; installed as an exit trap
#
# Test slots. Two programs on one display share the foreground, the focus and the cursor: a test that gives real
# input loses it to a window another program opens beside it. So each test program runs in a slot of its own: an
# X display, a Wine prefix and a Wine server that nothing else uses while it runs. The slots are CTest resources
# ("display"); mdf_start_services writes the list of them that CTest reads, $MDF_SLOT_DIR/resources.json, and one
# $MDF_SLOT_DIR/<id>.env per slot, which tools/wine-run reads for the slot CTest gives the program. Slot 0 is the
# run's own display and prefix.
MDF_XVFB_PIDS=()
MDF_WINESERVER_PIDS=()
MDF_SERVICES_STARTED=
source "$(dirname "${BASH_SOURCE[0]}")/postgres.sh"

mdf_start_services() {
  local slots=${MDF_TEST_SLOTS:-1} main_prefix=$WINEPREFIX i
  MDF_SERVICES_STARTED=1
  trap mdf_stop_services EXIT
  trap 'mdf_stop_services; exit 130' INT TERM
  # One prefix, one Wine server, one desktop: a run that joined the server of another run would put its windows
  # on its own display while the desktop and its cursor-clipping window live on the other one (X then fails the
  # program at random, BadWindow), and its stop would end the other run's programs. The check and the start are
  # one step under a lock, so two runs starting together cannot both find the prefix free. The other slots'
  # prefixes lie beside this one and belong to the same checkout: whoever holds this one holds them.
  local lockfd
  mkdir -p "$WINEPREFIX"
  exec {lockfd}>"$WINEPREFIX/.services.lock"
  flock "$lockfd"
  if ! mdf_wait_for_free_prefix; then
    exec {lockfd}>&-
    MDF_SERVICES_STARTED=
    return 1
  fi
  mdf_prepare_prefix {lockfd}>&-
  # Preparing may have started a Wine server, and with it a desktop, while no display was there yet (the slots'
  # displays start below): a program joining them would find no display driver ("nodrv_CreateWindow") and end
  # before its first window. That server must end first, which also makes it write the registry for the copies.
  mdf_end_prefix_server {lockfd}>&- || { exec {lockfd}>&-; MDF_SERVICES_STARTED=; return 1; }
  if [ -n "${MDF_SLOT_DIR:-}" ]; then
    mkdir -p "$MDF_SLOT_DIR"
    rm -f "$MDF_SLOT_DIR"/*.env
  fi
  # The slots start side by side: each one's Xvfb, server and desktop take seconds of waiting on a loaded machine,
  # little of it on a processor. Each start writes what it started to a file of its own (a background start cannot
  # set this shell's variables); whatever started is stopped at exit, whether its slot came up or not. The other
  # slots' prefixes are copies of this one (a copy costs a second; a new prefix ten), made again when this one has
  # changed.
  local state failed=0
  state=$(mktemp -d "${TMPDIR:-/tmp}/mdf-slots.XXXXXX")
  local starts=()
  for ((i = 0; i < slots; i++)); do
    (
      prefix=$main_prefix
      if [ "$i" -gt 0 ]; then
        prefix="$main_prefix.slot$i"
        mdf_copy_prefix "$main_prefix" "$prefix" || exit 1
      fi
      WINEPREFIX=$prefix mdf_start_slot "$i" "$state/$i"
    ) {lockfd}>&- &
    starts+=($!)
  done
  for ((i = 0; i < slots; i++)); do
    wait "${starts[$i]}" || failed=1
    mdf_read_slot_state "$state/$i"
    # Slot 0 is the run's own: the caller's programs (and a developer's ctest without slots) use it.
    [ "$i" -eq 0 ] && [ -n "${MDF_SLOT_DISPLAY:-}" ] && export DISPLAY=$MDF_SLOT_DISPLAY
  done
  rm -rf "$state"
  if [ "$failed" -ne 0 ]; then
    exec {lockfd}>&-
    return 1
  fi
  exec {lockfd}>&-
  [ -n "${MDF_SLOT_DIR:-}" ] && mdf_write_slot_resources "$slots"
  if [ -n "${MDF_PG_ROOT:-}" ]; then
    mdf_start_postgres || return 1
  fi
}

# mdf_end_prefix_server: waits for the Wine server of this prefix to end by itself (at most MDF_DESKTOP_WAIT seconds,
# default 120), then ends it. Called under the prefix's lock, after mdf_wait_for_free_prefix: a server serving the
# prefix now was started by this run.
mdf_end_prefix_server() {
  local limit=${MDF_DESKTOP_WAIT:-120}
  [ -n "$(mdf_prefix_servers)" ] || return 0
  timeout "$limit" "$WINESERVER" -w >/dev/null 2>&1 </dev/null || "$WINESERVER" -k >/dev/null 2>&1 </dev/null
  local start=$SECONDS
  while [ -n "$(mdf_prefix_servers)" ]; do
    if [ $((SECONDS - start)) -ge 10 ]; then
      echo "services: the Wine server that prepared $WINEPREFIX did not end" >&2
      return 1
    fi
    sleep 0.1
  done
  return 0
}

# mdf_copy_prefix from to: a copy of a prepared prefix, unless an up-to-date one is there. A copy counts only once
# it is whole (a full disk can stop one halfway): its mark is written last.
mdf_copy_prefix() {
  local mark="$2/.copy-complete"
  if [ -f "$mark" ] && [ ! "$1/system.reg" -nt "$mark" ] && [ ! "$1/user.reg" -nt "$mark" ]; then
    return 0
  fi
  rm -rf "$2" && cp -a "$1" "$2" && rm -f "$2/.services.lock" && touch "$mark" && return 0
  echo "services: the prefix $1 could not be copied to $2" >&2
  rm -rf "$2"
  return 1
}

# mdf_start_slot id state: Xvfb, a persistent Wine server and the desktop for $WINEPREFIX; with MDF_SLOT_DIR, writes
# the slot's <id>.env. What it starts goes to the file state as it starts ("xvfb pid", "server pid prefix",
# "display :n"), for mdf_read_slot_state.
mdf_start_slot() {
  local fdfile display pid state=$2
  : >"$state"
  fdfile=$(mktemp)
  # Xvfb writes the display number it bound to the given descriptor: no two runs can pick the same one.
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fdfile" >/dev/null 2>&1 </dev/null &
  echo "xvfb $!" >>"$state"
  local start=$SECONDS limit=${MDF_DESKTOP_WAIT:-120}
  while :; do
    display=$(head -n1 "$fdfile" 2>/dev/null)
    [ -n "$display" ] || [ $((SECONDS - start)) -ge "$limit" ] && break
    sleep 0.1
  done
  rm -f "$fdfile"
  if [ -z "$display" ]; then
    echo "services: Xvfb did not start" >&2
    return 1
  fi
  echo "display :$display" >>"$state"
  local DISPLAY=":$display"
  export DISPLAY
  # A persistent server keeps each program's start near 0.05 s. Its output must not reach the caller's pipes, or
  # the caller would wait for it forever.
  "$WINESERVER" -p >/dev/null 2>&1 </dev/null &
  # The server goes into the background on its own: its process is found by the prefix it serves.
  start=$SECONDS
  while :; do
    pid=$(mdf_prefix_servers | head -n1)
    [ -n "$pid" ] || [ $((SECONDS - start)) -ge "$limit" ] && break
    sleep 0.1
  done
  if [ -z "$pid" ]; then
    echo "services: the Wine server of $WINEPREFIX did not start" >&2
    return 1
  fi
  echo "server $pid $WINEPREFIX" >>"$state"
  # The first program of a new server first waits for the session's start (wineboot --init), which starts Wine's
  # background services and the desktop; these outlive it and keep its standard handles open, so it runs here,
  # away from any caller's pipes, and a test runner never waits on them. That desktop closes a few seconds after
  # the session's start ends: Wine closes a desktop that no program uses.
  $MDF_WINE_LAYOUT "$WINELOADER" wineboot >/dev/null 2>&1 </dev/null
  # One idle command interpreter uses the desktop for the whole run, so it stays open between programs (without
  # one, each program would wait for a new desktop; on a loaded machine twenty seconds). Started after the
  # session's start, it counts as a user of the desktop from its first moment; started before, it would wait for
  # the session's start and miss the desktop of it, which then closed with none left. It waits on a pipe that ends
  # when this shell does, and the server's shutdown at stop ends it too.
  tail -f /dev/null --pid=$$ 2>/dev/null | $MDF_WINE_LAYOUT "$WINELOADER" cmd.exe >/dev/null 2>&1 &
  mdf_wait_for_desktop || return 1
  mdf_set_resource_database
  if [ -n "${MDF_SLOT_DIR:-}" ]; then
    printf 'DISPLAY=%q\nWINEPREFIX=%q\n' "$DISPLAY" "$WINEPREFIX" >"$MDF_SLOT_DIR/$1.env"
  fi
}

# mdf_read_slot_state state: takes what a slot's start started into this shell's lists, for mdf_stop_services, and
# sets MDF_SLOT_DISPLAY to its display.
mdf_read_slot_state() {
  local kind a b
  MDF_SLOT_DISPLAY=
  [ -f "$1" ] || return 0
  while read -r kind a b; do
    case $kind in
      xvfb) MDF_XVFB_PIDS+=("$a") ;;
      server) MDF_WINESERVER_PIDS+=("$a:$b") ;;
      display) MDF_SLOT_DISPLAY=$a ;;
    esac
  done <"$1"
}

# The slots as CTest's resources: each test program takes one display for itself.
mdf_write_slot_resources() {
  local i sep=
  {
    printf '{"version": {"major": 1, "minor": 0}, "local": [{"display": ['
    for ((i = 0; i < $1; i++)); do
      printf '%s{"id": "%d", "slots": 1}' "$sep" "$i"
      sep=", "
    done
    printf ']}]}\n'
  } >"$MDF_SLOT_DIR/resources.json"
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

# mdf_prefix_runs pattern: whether a process of this run's prefix whose command line matches pattern (pgrep -f) is
# running.
mdf_prefix_runs() {
  local pid ours theirs
  ours=$(stat -L -c '%d:%i' "$WINEPREFIX")
  for pid in $(pgrep -f "$1"); do
    # The prefix as that process sees it (through its own root: it may live in another mount namespace). A
    # process may end, or belong to another user, between the listing and the look.
    theirs=$(tr '\0' '\n' 2>/dev/null <"/proc/$pid/environ" | sed -n 's/^WINEPREFIX=//p')
    [ -n "$theirs" ] && [ "$(stat -L -c '%d:%i' "/proc/$pid/root$theirs" 2>/dev/null)" = "$ours" ] && return 0
  done
  return 1
}

# Starts the desktop of this run's prefix once the idle interpreter runs, and waits until the desktop is up (at
# most MDF_DESKTOP_WAIT seconds, default 120: a loaded machine can take a while to start Wine). The desktop is
# started by a program that makes a window (and does nothing else); a program that found none would start it
# itself, and the desktop's process would then hold that program's standard handles: a test runner reading them
# would wait for the whole run. Should the desktop not come, it is started again every 15 s.
mdf_wait_for_desktop() {
  local start=$SECONDS limit=${MDF_DESKTOP_WAIT:-120} restarted=-1
  while ! mdf_prefix_runs 'system32.cmd\.exe'; do
    if [ $((SECONDS - start)) -ge "$limit" ]; then
      echo "services: the idle command interpreter of $WINEPREFIX did not start within $limit s (MDF_DESKTOP_WAIT)" >&2
      return 1
    fi
    sleep 0.1
  done
  while :; do
    if [ "$restarted" -lt 0 ] || [ $((SECONDS - restarted)) -ge 15 ]; then
      [ "$restarted" -ge 0 ] && echo "services: no Wine desktop for $WINEPREFIX after $((SECONDS - start)) s; starting it again" >&2
      $MDF_WINE_LAYOUT "$WINELOADER" rundll32.exe user32.dll,GetDesktopWindow >/dev/null 2>&1 </dev/null
      restarted=$SECONDS
    fi
    mdf_prefix_runs 'explorer.exe /desktop' && return 0
    [ $((SECONDS - start)) -ge "$limit" ] && break
    sleep 0.1
  done
  echo "services: the Wine desktop did not start within $limit s (MDF_DESKTOP_WAIT)" >&2
  return 1
}

mdf_stop_services() {
  [ -n "$MDF_SERVICES_STARTED" ] || return 0
  MDF_SERVICES_STARTED=
  mdf_stop_postgres
  # Only the servers this run started: "-k" ends whichever server serves the prefix now.
  local entry pid
  for entry in "${MDF_WINESERVER_PIDS[@]}"; do
    pid=${entry%%:*}
    kill -0 "$pid" 2>/dev/null && WINEPREFIX=${entry#*:} "$WINESERVER" -k >/dev/null 2>&1 || true
  done
  MDF_WINESERVER_PIDS=()
  for pid in "${MDF_XVFB_PIDS[@]}"; do
    kill "$pid" >/dev/null 2>&1 || true
    wait "$pid" 2>/dev/null || true
  done
  MDF_XVFB_PIDS=()
}
