#!/usr/bin/env bash
# Makes everything a class's broker needs, in one folder:
#
#   class-broker.sh DIR --class NAME --stations N [--host HOST] [--port PORT]
#
#   DIR/ca.crt, ca.key          the class's own certificate authority
#   DIR/server.crt, server.key  the broker's certificate, for HOST, localhost, 127.0.0.1
#   DIR/passwd                  the console's and every station's password, hashed
#   DIR/acl                     a station writes only under its own tree and reads
#                               only its own and the class's commands; the console
#                               reads and commands all of the class
#   DIR/mosquitto.conf          TLS only, no anonymous clients, persistent sessions
#   DIR/credentials/*.conf      what each program needs to connect (mode 600):
#                               console.conf, station-01.conf ...
#
# Start the broker with `mosquitto -c DIR/mosquitto.conf`. Every password and
# key is made here, at random, for this class only; running the script again
# on the same folder refuses (remove the folder to start a new class).
set -euo pipefail

usage() { echo "usage: $0 DIR --class NAME --stations N [--host HOST] [--port PORT]" >&2; exit 2; }

[ $# -ge 1 ] || usage
DIR=$1; shift
CLASS=""; STATIONS=""; HOST=127.0.0.1; PORT=8883
while [ $# -gt 0 ]; do
  case "$1" in
    --class) CLASS=${2:-}; shift 2 ;;
    --stations) STATIONS=${2:-}; shift 2 ;;
    --host) HOST=${2:-}; shift 2 ;;
    --port) PORT=${2:-}; shift 2 ;;
    *) usage ;;
  esac
done
# Names become topic levels and user names: letters, digits and dashes only.
[[ "$CLASS" =~ ^[a-z0-9][a-z0-9-]{0,31}$ ]] || { echo "$0: the class name is 1 to 32 of a-z, 0-9, -" >&2; exit 2; }
[[ "$STATIONS" =~ ^[0-9]{1,3}$ ]] && [ "$STATIONS" -ge 1 ] && [ "$STATIONS" -le 500 ] ||
  { echo "$0: --stations is 1 to 500" >&2; exit 2; }
[[ "$PORT" =~ ^[0-9]{1,5}$ ]] && [ "$PORT" -ge 1 ] && [ "$PORT" -le 65535 ] || { echo "$0: bad --port" >&2; exit 2; }
[[ "$HOST" =~ ^[A-Za-z0-9.:-]{1,253}$ ]] || { echo "$0: bad --host" >&2; exit 2; }
command -v mosquitto_passwd >/dev/null && command -v openssl >/dev/null ||
  { echo "$0: needs mosquitto_passwd and openssl (scripts/install-deps.sh)" >&2; exit 1; }
if [ -e "$DIR" ] && [ -n "$(ls -A "$DIR" 2>/dev/null)" ]; then
  echo "$0: $DIR exists and is not empty; a class's keys are never overwritten" >&2; exit 1
fi

umask 077
mkdir -p "$DIR/credentials" "$DIR/data"
DIR=$(cd "$DIR" && pwd)
ROOT="karvelin/$CLASS"

# The class's certificate authority and the broker's certificate.
if [[ "$HOST" =~ ^[0-9.]+$|: ]]; then SAN="IP:$HOST"; else SAN="DNS:$HOST"; fi
[ "$HOST" = 127.0.0.1 ] || SAN="$SAN,IP:127.0.0.1"
SAN="$SAN,DNS:localhost"
openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -days 825 \
  -subj "/CN=Karvelin class $CLASS CA" -keyout "$DIR/ca.key" -out "$DIR/ca.crt" 2>/dev/null
openssl req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes \
  -subj "/CN=$HOST" -keyout "$DIR/server.key" -out "$DIR/server.csr" 2>/dev/null
printf 'subjectAltName=%s\nbasicConstraints=CA:FALSE\nextendedKeyUsage=serverAuth\n' "$SAN" > "$DIR/server.ext"
openssl x509 -req -in "$DIR/server.csr" -CA "$DIR/ca.crt" -CAkey "$DIR/ca.key" -CAcreateserial \
  -days 825 -extfile "$DIR/server.ext" -out "$DIR/server.crt" 2>/dev/null
rm -f "$DIR/server.csr" "$DIR/server.ext" "$DIR/ca.srl"
chmod 644 "$DIR/ca.crt"

password() { openssl rand -base64 24 | tr -d '/+=\n' | cut -c1-24; }

credentials() {  # NAME ROLE PASSWORD
  cat > "$DIR/credentials/$1.conf" <<CRED
# Karvelin class $CLASS: how $1 connects. Keep it private (mode 600).
host=$HOST
port=$PORT
class=$CLASS
role=$2
user=$1
password=$3
cafile=$DIR/ca.crt
CRED
}

# Passwords are written in clear to the file and hashed in place by
# mosquitto_passwd -U, so none appears on a command line.
: > "$DIR/passwd"
p=$(password); echo "console:$p" >> "$DIR/passwd"; credentials console console "$p"
for i in $(seq 1 "$STATIONS"); do
  name=$(printf 'station-%02d' "$i")
  p=$(password); echo "$name:$p" >> "$DIR/passwd"; credentials "$name" station "$p"
done
mosquitto_passwd -U "$DIR/passwd"

{
  echo "# Karvelin class $CLASS: who may read and write what."
  echo "# The console reads all of the class and commands every station."
  echo "user console"
  echo "topic readwrite $ROOT/#"
  echo
  echo "# A station (its user name is its station name) writes only under its own"
  echo "# tree and reads only its own commands and those sent to the whole class."
  echo "pattern write $ROOT/station/%u/out/#"
  echo "pattern read $ROOT/station/%u/cmd"
  echo "pattern read $ROOT/all/cmd"
} > "$DIR/acl"

cat > "$DIR/mosquitto.conf" <<CONF
# Karvelin class $CLASS, made by class-broker.sh.
per_listener_settings false
allow_anonymous false
password_file $DIR/passwd
acl_file $DIR/acl

listener $PORT $( [ "$HOST" = 127.0.0.1 ] && echo 127.0.0.1 )
cafile $DIR/ca.crt
certfile $DIR/server.crt
keyfile $DIR/server.key
tls_version tlsv1.2
require_certificate false

# Sessions and queued messages outlive a restart of the broker.
persistence true
persistence_location $DIR/data/
autosave_interval 10
max_queued_messages 10000
# A message bigger than this is refused by the broker itself.
max_packet_size 1048576
message_size_limit 1048576

log_dest stderr
log_type error
log_type warning
log_type notice
connection_messages true
CONF
if [ "$(id -u)" -eq 0 ]; then
  # Started as root, mosquitto would become "mosquitto" and lose its keys.
  echo "user root" >> "$DIR/mosquitto.conf"
fi
echo "class-broker: class $CLASS with $STATIONS stations in $DIR (mosquitto -c $DIR/mosquitto.conf)"
