#!/usr/bin/env bash
# Starts the local game server in the background, plays the client's main job against it
# (SPINS spins, 20 by default, on machine MACHINE, s1 by default: the machine a new player can
# enter), and stops the server again. LEVEL is the level the server's new players start at (1 by
# default); a machine that opens later needs it, e.g. MACHINE=s3 LEVEL=5.
# HTTP_PORT and SOCKET_PORT choose the server's ports (3009 and 4000 by default; 0 picks free ones).
# With a display (DISPLAY or WAYLAND_DISPLAY) it opens the game window against the server instead
# and stops the server when the window closes. Without one, the session also leaves a picture of
# every screen it passed through in SHOTS (build/shots by default).
set -euo pipefail
build=${1:-build/release}
client="$build/app/marzelle"
server="$build/tools/devserver/marzelle-devserver"
spins=${SPINS:-20}
shots=${SHOTS:-build/shots}
machine=${MACHINE:-s1}
level=${LEVEL:-1}
if [[ ! -x "$server" ]]; then
    echo "run.sh: no server at $server" >&2
    exit 1
fi
data=$(mktemp -d)
# The local app store signs its receipts with a key of this run's own; the server checks them with
# the public half.
mkdir -p "$data/client/store"
openssl genpkey -algorithm ed25519 -out "$data/client/store/store_private.pem" 2>/dev/null
openssl pkey -in "$data/client/store/store_private.pem" -pubout -out "$data/client/store/store_public.pem"
"$server" --http-port "${HTTP_PORT:-3009}" --socket-port "${SOCKET_PORT:-4000}" \
    --db "$data/devserver.db" --new-player-level "$level" \
    --store-public-key "$data/client/store/store_public.pem" >"$data/server.out" &
server_pid=$!
trap 'kill $server_pid 2>/dev/null; wait $server_pid 2>/dev/null; rm -rf "$data"' EXIT

# The server prints its ports once both listen: "marzelle-devserver http H:P socket H:Q db F".
ready=""
for _ in $(seq 1 200); do
    ready=$(head -n 1 "$data/server.out" 2>/dev/null || true)
    [[ "$ready" == *socket* ]] && break
    if ! kill -0 "$server_pid" 2>/dev/null; then
        echo "run.sh: the server did not start" >&2
        exit 1
    fi
    sleep 0.05
done
if [[ "$ready" != *socket* ]]; then
    echo "run.sh: the server did not report its ports" >&2
    exit 1
fi
echo "$ready"
http_port=$(sed -E 's/.*http [^ ]*:([0-9]+).*/\1/' <<<"$ready")
socket_port=$(sed -E 's/.*socket [^ ]*:([0-9]+).*/\1/' <<<"$ready")
common=(--server 127.0.0.1 --http-port "$http_port" --socket-port "$socket_port"
        --data-dir "$data/client" --log-level "${LOG_LEVEL:-warn}")
if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
    echo "run.sh: opening the game window (close it to stop)"
    "$client" "${common[@]}" ${EXTRA_ARGS:-}
    exit $?
fi
rm -rf "$shots"
status=0
"$client" --headless --autoplay "$spins" --machine "$machine" --screenshot-dir "$shots" \
    "${common[@]}" ${EXTRA_ARGS:-} || status=$?
count=$(find "$shots" -maxdepth 1 -name '*.png' 2>/dev/null | wc -l)
echo "run.sh: no display; $count screenshot(s) of the screens it passed through are in $shots/"
exit $status
