# Sourced by the end-to-end tests: an X server of their own, the program in
# a temporary directory, and checks of its statistics file. Every process
# started here is stopped on exit.
set -euo pipefail

: "${PROGRAM:?path of dovrane243}"
work_dir=$(mktemp -d)
xvfb_pid=""
program_pid=""
failures=0

cleanup() {
    local status=$?
    if [ -n "$program_pid" ] && kill -0 "$program_pid" 2>/dev/null; then
        kill -KILL "$program_pid" 2>/dev/null || true
    fi
    # The work directory goes below: a failed case shows what the program
    # said (a crash, a message from Qt) before it is lost.
    if { [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; } && [ -s "$work_dir/program.log" ]; then
        echo "--- the program's output:" >&2
        cat "$work_dir/program.log" >&2 || true
    fi
    if [ -n "$xvfb_pid" ]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    chmod -R u+w "$work_dir" 2>/dev/null || true
    rm -rf "$work_dir"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# Starts an Xvfb of this test's own; exports DISPLAY. The server itself picks
# a free display number and reports it, so tests running side by side never
# meet on one display. -noreset: by default the server resets when its last
# client goes, and drops every connection that comes while it does; the
# probe below is such a last client, and the program, connecting right
# after it, would then find no display and abort.
start_x() {
    local waited=0 n=""
    : >"$work_dir/display"  # read below before the server may have opened it
    Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 1024x768x24 3>"$work_dir/display" \
        >"$work_dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    while [ $waited -lt 200 ]; do
        n=$(tr -dc '0-9' <"$work_dir/display" 2>/dev/null || true)
        if [ -n "$n" ] && DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
            export DISPLAY=":$n"
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
        waited=$((waited + 1))
    done
    echo "Xvfb did not start" >&2
    cat "$work_dir/xvfb.log" >&2
    exit 1
}

# Writes the bytes given as hex pairs into the statistics file.
write_record() {
    local hex="$1" out=""
    for b in $hex; do out+="\\x$b"; done
    printf "$out" >"$work_dir/slotondrel.qzv"
}

# The little-endian record of the seven fields.
record_hex() {
    local games=$1 credit=$2 won=$3 wagered=$4 speed=$5 step=$6 invested=$7
    le() {
        local v=$1 width=$2 i
        [ "$v" -lt 0 ] && v=$((v + (1 << (8 * width))))
        for ((i = 0; i < width; i++)); do printf '%02x ' $(((v >> (8 * i)) & 255)); done
    }
    echo "$(le "$games" 4)$(le "$credit" 4)$(le "$won" 4)$(le "$wagered" 4)$(le "$speed" 2)$(le "$step" 2)$(le "$invested" 4)" |
        sed 's/ $//'
}

file_hex() { od -An -v -tx1 "$work_dir/slotondrel.qzv" | tr -s ' \n' ' ' | sed 's/^ //; s/ $//'; }

expect_file() {
    local expected="$1" got
    got=$(file_hex)
    [ "$got" = "$expected" ] || fail "$2: the record holds [$got], expected [$expected]"
}

# Starts the program in the work directory; its output goes to program.log.
start_program() {
    (cd "$work_dir" && exec env SDL_AUDIODRIVER=dummy "$PROGRAM" >"$work_dir/program.log" 2>&1) &
    program_pid=$!
}

# The id of the first visible window whose name matches, waiting up to 10 s.
wait_window() {
    local pattern="$1" i id
    for ((i = 0; i < 200; i++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$program_pid" 2>/dev/null || return 1
        sleep 0.05
    done
    return 1
}

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1 || true; }

# Waits up to LIMIT seconds (10 unless given) for the program to end; its
# status in program_status. Usage: wait_exit CASE [LIMIT]
wait_exit() {
    local limit=${2:-10} i
    for ((i = 0; i < limit * 20; i++)); do
        if ! kill -0 "$program_pid" 2>/dev/null; then
            program_status=0
            wait "$program_pid" || program_status=$?
            program_pid=""
            return 0
        fi
        sleep 0.05
    done
    fail "$1: the program still runs ${limit} s after it was asked to end"
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$program_pid" 2>/dev/null || true
    program_pid=""
    program_status=137
    return 1
}

# Clicks at a point of the main window's client area (below its menu bar).
click_client() {
    local win=$1 x=$2 y=$3 height menu
    height=$(xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p')
    menu=$((height - 469))
    xdotool mousemove --window "$win" "$x" $((y + menu)) click 1
}

main_title="dovrane's 243 liner"  # a pattern: the whole caption's brackets would group
first_run_title="DOVRANE'S 243 LINE POKER MACHINE"

finish() {
    if [ "$failures" -eq 0 ]; then
        echo "1 passed, 0 failed"
        exit 0
    fi
    echo "0 passed, 1 failed"
    exit 1
}
