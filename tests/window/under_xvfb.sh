#!/usr/bin/env bash
# The windowed client under Xvfb against the local game server: it opens its window at a size
# other than the design size, shows the start-up screen and leaves its picture. Every wait has a
# deadline. Usage: under_xvfb.sh CLIENT SERVER WORKDIR. Exit 77 (skipped) without xvfb-run.
set -euo pipefail
client=$1 server=$2 work=$3
if ! command -v xvfb-run >/dev/null 2>&1; then
    echo "xvfb-run is not installed: skipped"
    exit 77
fi
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11
# The X client libraries keep allocations to the end; our own leaks are checked offscreen.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
rm -rf "$work"
mkdir -p "$work"
"$server" --http-port 0 --socket-port 0 --db "$work/devserver.db" >"$work/server.out" 2>"$work/server.err" &
server_pid=$!
trap 'kill $server_pid 2>/dev/null; wait $server_pid 2>/dev/null || true' EXIT

ready=""
deadline=$((SECONDS + 30))
while ((SECONDS < deadline)); do
    ready=$(head -n 1 "$work/server.out" 2>/dev/null || true)
    [[ "$ready" == *socket* ]] && break
    kill -0 "$server_pid" 2>/dev/null || { echo "the server did not start"; cat "$work/server.out" "$work/server.err"; exit 1; }
    sleep 0.05
done
[[ "$ready" == *socket* ]] || { echo "the server did not report its ports in time"; exit 1; }
http_port=$(sed -E 's/.*http [^ ]*:([0-9]+).*/\1/' <<<"$ready")
socket_port=$(sed -E 's/.*socket [^ ]*:([0-9]+).*/\1/' <<<"$ready")

# The window: start-up scene, its screenshot a few frames in, then stop at the frame limit.
timeout 120 xvfb-run -a -s "-screen 0 1280x800x24" "$client" --frames 60 --window-size 900x700 \
    --screenshot-dir "$work/shots" --server 127.0.0.1 --http-port "$http_port" \
    --socket-port "$socket_port" --data-dir "$work/client" --log-level info >"$work/client.out" 2>&1 ||
    { echo "the windowed client failed"; cat "$work/client.out"; exit 1; }
grep -q "screenshot .*Loading.png" "$work/client.out" || { echo "no start-up screenshot"; cat "$work/client.out"; exit 1; }

# Every picture is the frame the window's shape asks for (823 x 640 units for 900 x 700), drawn
# at the window's own pixels: 900 x 700.
count=0
for png in "$work"/shots/*.png; do
    [[ -e "$png" ]] || break
    size=$(python3 -c 'import struct,sys
d=open(sys.argv[1],"rb").read(24)
assert d[:8]==b"\x89PNG\r\n\x1a\n" and d[12:16]==b"IHDR"
print("%dx%d" % struct.unpack(">II", d[16:24]))' "$png") || { echo "$png is not a PNG"; exit 1; }
    [[ "$size" == 900x700 ]] || { echo "$png is $size, not 900x700"; exit 1; }
    count=$((count + 1))
done
((count > 0)) || { echo "no screenshots written"; exit 1; }
echo "$count screenshot(s) of 900x700"
