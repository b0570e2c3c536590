# Sourced by services.sh: a private PostgreSQL server and ODBC set-up for the tests of the live-target and
# database-listing code. Needs env.sh first; the caller names the folder (MDF_PG_ROOT, under the build folder).
#   mdf_start_postgres  - a cluster in $MDF_PG_ROOT run as the postgres user on a free port of 127.0.0.1 with its
#                         socket in its own folder; the test login, the database master with dbo.sysdatabases, the
#                         ODBC driver "SQL Server" (psqlodbc) in an odbcinst.ini of our own, and the PG* variables
#                         that libpq (psqlodbc through Wine's MSDASQL and odbc32) reads
#   mdf_stop_postgres   - stops that server; does nothing when none was started
#
# PostgreSQL refuses to run as root, so the cluster belongs to the postgres user. The cluster is kept between runs
# (making one costs seconds); the test login's password is new on every run, so no password is written anywhere.
MDF_PG_BIN=
MDF_PG_STARTED=
MDF_PG_TEMPORARY_ROOT=
MDF_PG_TEST_USER=mdf_test
# A second login whose password holds every character that could break a connection string out of its value.
MDF_PG_HOSTILE_USER=mdf_hostile

mdf_pg_as_owner() {
  runuser -u postgres -- "$@"
}

mdf_pg_find_bin() {
  local dir
  for dir in $(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V -r); do
    [ -x "$dir/initdb" ] && { MDF_PG_BIN=$dir; return 0; }
  done
  echo "postgres: no PostgreSQL server is installed (tools/setup.sh installs it)" >&2
  return 1
}

# A port nobody listens on; the start below still retries when another run takes it first.
mdf_pg_free_port() {
  local port
  for _ in $(seq 1 50); do
    port=$((20000 + RANDOM % 30000))
    ss -Hltn "sport = :$port" 2>/dev/null | grep -q . || { echo "$port"; return 0; }
  done
  return 1
}

mdf_pg_init_cluster() {
  local data=$1
  [ -f "$data/PG_VERSION" ] && return 0
  rm -rf "$data"
  mdf_pg_as_owner "$MDF_PG_BIN/initdb" -D "$data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync \
    >"$MDF_PG_ROOT/initdb.log" 2>&1 || { cat "$MDF_PG_ROOT/initdb.log" >&2; return 1; }
  # The owner reaches the server through the socket without a password; every TCP login needs one, so a wrong
  # password is refused as on a real server.
  cat >"$data/pg_hba.conf" <<'EOF'
local all postgres              trust
host  all all      127.0.0.1/32 scram-sha-256
EOF
}

mdf_pg_start_server() {
  local data=$1 socket=$2 port
  for _ in 1 2 3; do
    port=$(mdf_pg_free_port) || break
    if mdf_pg_as_owner "$MDF_PG_BIN/pg_ctl" -D "$data" -l "$MDF_PG_ROOT/server.log" -w -t 30 \
         -o "-p $port -k $socket -c listen_addresses=127.0.0.1 -c fsync=off -c synchronous_commit=off" \
         start >/dev/null 2>&1; then
      PGPORT=$port
      return 0
    fi
  done
  echo "postgres: the server did not start (see $MDF_PG_ROOT/server.log)" >&2
  return 1
}

mdf_pg_psql() { # database, then psql arguments
  local db=$1
  shift
  PGOPTIONS="-c client_min_messages=warning" mdf_pg_as_owner psql -X -q -v ON_ERROR_STOP=1 -h "$MDF_PG_ROOT/run" -p "$PGPORT" -U postgres -d "$db" "$@"
}

# The login, and master.dbo.sysdatabases as SQL Server's catalog view answers the listing query. "Sales, East"
# holds a comma: the catalog query keeps it whole where the browse answer would split it.
mdf_pg_seed() {
  local password=$1 hostile_password=$2
  mdf_pg_psql postgres -v user="$MDF_PG_TEST_USER" -v password="$password" -v hostile="$MDF_PG_HOSTILE_USER" \
    -v hostile_password="$hostile_password" >/dev/null <<'EOF' || return 1
SELECT format('CREATE ROLE %I LOGIN', name) FROM (VALUES (:'user'), (:'hostile')) AS logins(name)
 WHERE NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = name)
\gexec
ALTER ROLE :"user" PASSWORD :'password';
ALTER ROLE :"hostile" PASSWORD :'hostile_password';
GRANT pg_read_all_data TO :"hostile";
SELECT format('CREATE DATABASE master OWNER %I', :'user') WHERE NOT EXISTS (SELECT 1 FROM pg_database WHERE datname = 'master')
\gexec
EOF
  mdf_pg_psql master -v user="$MDF_PG_TEST_USER" >/dev/null <<'EOF'
CREATE SCHEMA IF NOT EXISTS dbo AUTHORIZATION :"user";
DROP TABLE IF EXISTS dbo.sysdatabases;
CREATE TABLE dbo.sysdatabases (name varchar(128) NOT NULL);
INSERT INTO dbo.sysdatabases VALUES ('master'), ('tempdb'), ('model'), ('msdb'), ('Sales, East'), ('Ärzte');
ALTER TABLE dbo.sysdatabases OWNER TO :"user";
DROP SCHEMA IF EXISTS scratch CASCADE;
CREATE SCHEMA scratch AUTHORIZATION :"user";
EOF
}

mdf_pg_write_odbcinst() {
  local driver
  driver=$(ls /usr/lib/*/odbc/psqlodbcw.so 2>/dev/null | head -n1)
  [ -n "$driver" ] || { echo "postgres: psqlodbc (odbc-postgresql) is not installed" >&2; return 1; }
  mkdir -p "$MDF_PG_ROOT/odbc"
  # The driver name of SQL Server's own ODBC driver, so the connection strings of the program reach PostgreSQL.
  cat >"$MDF_PG_ROOT/odbc/odbcinst.ini" <<EOF
[SQL Server]
Description = PostgreSQL in place of SQL Server, for the tests
Driver = $driver
EOF
  # ADO's ODBC provider connects without a data source name; the driver manager then takes "Default".
  cat >"$MDF_PG_ROOT/odbc/odbc.ini" <<EOF
[Default]
Driver = SQL Server
EOF
  export ODBCSYSINI="$MDF_PG_ROOT/odbc" ODBCINI="$MDF_PG_ROOT/odbc/odbc.ini"
}

mdf_start_postgres() {
  local data="$MDF_PG_ROOT/data" socket="$MDF_PG_ROOT/run" password
  mdf_pg_find_bin || return 1
  mkdir -p "$MDF_PG_ROOT"
  chown postgres: "$MDF_PG_ROOT"
  # A checkout in a folder the postgres user cannot enter (root's home) keeps its cluster in a private temporary
  # folder instead, removed when the server stops.
  if ! mdf_pg_as_owner test -w "$MDF_PG_ROOT"; then
    MDF_PG_ROOT=$(mktemp -d /tmp/mdf-pgsql.XXXXXX) || return 1
    MDF_PG_TEMPORARY_ROOT=$MDF_PG_ROOT
    chown postgres: "$MDF_PG_ROOT"
    data="$MDF_PG_ROOT/data" socket="$MDF_PG_ROOT/run"
  fi
  mkdir -p "$socket"
  chown postgres: "$socket"
  mdf_pg_init_cluster "$data" || return 1
  # A server of an earlier run of this checkout that was killed outright still holds the cluster.
  mdf_pg_as_owner "$MDF_PG_BIN/pg_ctl" -D "$data" status >/dev/null 2>&1 &&
    mdf_pg_as_owner "$MDF_PG_BIN/pg_ctl" -D "$data" -m immediate -w stop >/dev/null 2>&1
  # Marked before the start: an interrupt while it starts still stops it.
  MDF_PG_STARTED=1
  mdf_pg_start_server "$data" "$socket" || return 1
  password=$(head -c 18 /dev/urandom | base64 | tr '+/' '-_')
  MDF_PG_HOSTILE_PASSWORD="${password:0:8}};Pwd={x};Server=\"y\";'z'=w "
  mdf_pg_seed "$password" "$MDF_PG_HOSTILE_PASSWORD" || { echo "postgres: the test database could not be made" >&2; return 1; }
  mdf_pg_write_odbcinst || return 1
  export PGHOST=127.0.0.1 PGPORT PGUSER="$MDF_PG_TEST_USER" PGPASSWORD="$password" PGDATABASE=master
  export MDF_PG_HOSTILE_USER MDF_PG_HOSTILE_PASSWORD
}

mdf_stop_postgres() {
  [ -n "$MDF_PG_STARTED" ] || return 0
  MDF_PG_STARTED=
  mdf_pg_as_owner "$MDF_PG_BIN/pg_ctl" -D "$MDF_PG_ROOT/data" -m fast -w -t 30 stop >/dev/null 2>&1 || true
  if [ -n "$MDF_PG_TEMPORARY_ROOT" ]; then
    rm -rf "$MDF_PG_TEMPORARY_ROOT"
    MDF_PG_TEMPORARY_ROOT=
  fi
}
