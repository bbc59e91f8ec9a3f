#!/usr/bin/env bash
# Starts the local game server in the background (when it is built), plays the client's main job
# against it, and stops the server again.
set -euo pipefail
build=${1:-build/release}
client="$build/app/marzelle"
server="$build/tools/devserver/marzelle-devserver"
if [[ -x "$server" ]]; then
    data=$(mktemp -d)
    "$server" --db "$data/devserver.db" &
    server_pid=$!
    trap 'kill $server_pid 2>/dev/null; wait $server_pid 2>/dev/null; rm -rf "$data"' EXIT
    exec_args=(--headless --autoplay 20 --data-dir "$data/client")
else
    exec_args=(--headless --frames 90)
fi
"$client" "${exec_args[@]}"
