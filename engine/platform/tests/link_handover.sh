#!/bin/sh
# A second start with --url hands its link to the game running with the same profile and exits 0; the running
# game then stops cleanly on SIGTERM and removes its socket.
set -u
game="$1"
profile=$(mktemp -d)
pid=""
cleanup() {
    [ -n "$pid" ] && kill -TERM "$pid" 2>/dev/null
    rm -rf "$profile"
}
trap cleanup EXIT

"$game" --headless --seconds 10000000 --profile "$profile" >"$profile/run.log" 2>&1 &
pid=$!
tries=0
while [ ! -S "$profile/mossaria.sock" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 1200 ] || ! kill -0 "$pid" 2>/dev/null; then
        echo "the running game never listened"; cat "$profile/run.log"; exit 1
    fi
    sleep 0.05
done

out=$("$game" --url 'quillfingames://quillfinmossaria?DecorateTheTree' --profile "$profile") || {
    echo "the second start failed: $out"; exit 1
}
echo "$out" | grep -q "went to the game already running" || { echo "unexpected: $out"; exit 1; }

kill -TERM "$pid"
wait "$pid"
rc=$?
pid=""
[ "$rc" -eq 0 ] || { echo "the running game ended with $rc"; cat "$profile/run.log"; exit 1; }
[ ! -e "$profile/mossaria.sock" ] || { echo "the socket was left behind"; exit 1; }
echo "link handed over"
