#!/usr/bin/env bash
# The program natively on Wayland: weston's headless compositor of this
# test's own (its socket and runtime directory private to it). The program
# starts and a SIGTERM closes it with its record written; then the game's
# window, asked to maximise as the maximise button of Qt's title bar asks,
# survives with its fixed size, plays a spin and closes, the spin in its
# record. Exits 77 (skipped) when weston cannot run here.
set -euo pipefail
: "${PROGRAM:?path of dovrane243}" "${PROBE:?path of wayland_maximise_probe}"

work_dir=$(mktemp -d)
runtime_dir=$(mktemp -d)
chmod 700 "$runtime_dir"
weston_pid="" program_pid="" failures=0
cleanup() {
    [ -n "$program_pid" ] && kill -KILL "$program_pid" 2>/dev/null || true
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    if [ "$failures" -ne 0 ]; then
        for f in "$work_dir"/*.log; do [ -s "$f" ] && { echo "--- $f"; cat "$f"; }; done >&2
    fi
    rm -rf "$work_dir" "$runtime_dir"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! command -v weston >/dev/null; then
    echo "weston is not installed: skipped"
    exit 77
fi
socket="dovrane-$$-$RANDOM"
export XDG_RUNTIME_DIR="$runtime_dir"
weston --backend=headless-backend.so --socket="$socket" --width=1024 --height=768 --idle-time=0 \
    >"$work_dir/weston.log" 2>&1 &
weston_pid=$!
for ((i = 0; i < 200; i++)); do
    [ -S "$runtime_dir/$socket" ] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.05
done
if [ ! -S "$runtime_dir/$socket" ]; then
    echo "weston's headless compositor did not start: skipped"
    cat "$work_dir/weston.log"
    exit 77
fi

# gamesPlayed credit totalWon totalWagered speedSetting speedStep totalInvested
record() {
    python3 -c 'import struct,sys; sys.stdout.buffer.write(struct.pack("<iiiihhi", *map(int, sys.argv[1:])))' "$@" \
        >"$work_dir/slotondrel.qzv"
}
fields() { python3 -c 'import struct,sys; print(*struct.unpack("<iiiihhi", open(sys.argv[1],"rb").read(24)))' \
    "$work_dir/slotondrel.qzv"; }
run_env=(env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland SDL_AUDIODRIVER=dummy)

# The program itself: up for two seconds, then a SIGTERM.
record 3 100 0 0 2 300 100
(cd "$work_dir" && exec "${run_env[@]}" "$PROGRAM" >"$work_dir/program.log" 2>&1) &
program_pid=$!
sleep 2
if kill -0 "$program_pid" 2>/dev/null; then
    kill -TERM "$program_pid"
    status=0
    wait "$program_pid" || status=$?
    program_pid=""
    [ "$status" -eq 0 ] || fail "the program ended with $status on SIGTERM"
    [ "$(fields)" = "3 100 0 0 2 300 100" ] || fail "the record after SIGTERM holds $(fields)"
else
    program_pid=""
    fail "the program did not stay up on Wayland"
fi

# The window asked to maximise, then a spin and the close.
record 3 100 0 0 2 300 100
status=0
(cd "$work_dir" && timeout 60 "${run_env[@]}" "$PROBE" >"$work_dir/probe.log" 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the window did not survive the request to maximise (status $status)"
grep -q "^platform wayland" "$work_dir/probe.log" || fail "the window did not run natively on Wayland"
! grep -qi "protocol error" "$work_dir/probe.log" || fail "a protocol error"
read -r games credit won wagered speed step invested <<<"$(fields)"
[ "$games" -eq 4 ] || fail "gamesPlayed $games after one spin"
[ "$wagered" -eq 25 ] || fail "totalWagered $wagered after a stake of 25"
[ $((credit - invested + wagered - won)) -eq 0 ] || fail "the meters do not balance: $(fields)"

if [ "$failures" -eq 0 ]; then
    echo "1 passed, 0 failed"
    exit 0
fi
echo "0 passed, 1 failed"
exit 1
