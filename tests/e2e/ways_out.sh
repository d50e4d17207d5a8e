#!/usr/bin/env bash
# From a known record, three paid spins, then one way out of the program.
# Every way keeps the paid spins: the record holds them and still balances,
# and the program is gone within 5 s of being asked.
# Usage: ways_out.sh CASE, one of:
#   sigint sigkill x-server-killed x-server-killed-in-spin sigterm-about-at-rest
#   sigterm-about-in-spin sigterm-paytable full-disk-sigterm full-disk-box two-copies
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
source "$here/../e2e_play/play_session.sh"
case_name=${1:?case}

# gamesPlayed credit totalWon totalWagered speedSetting speedStep totalInvested
start=(7 200 50 75 2 300 220)
# The inside-a-spin cases need spins long enough for clicks and a key to
# queue behind the first, or for the server to go while the reels turn.
case "$case_name" in
    sigterm-about-in-spin) start=(7 200 50 75 4 240 220) ;;
    x-server-killed-in-spin) start=(7 200 50 75 5 210 220) ;;
esac
about_title="DOVRANE'S 243 LINE  SLOT"
error_title="^dovrane243$"
gone_limit=5

# A step that did not happen ends the test, with what the program said.
give_up() {
    fail "$case_name: $1"
    finish
}

# Waits up to 5 s for the program to end; its status in program_status. The
# checks of the record still run when it did not.
expect_gone_within_limit() { wait_exit "$case_name" "$gone_limit" || true; }

# The record in a file holds the start plus the spins counted, and balances.
expect_record() {
    local file=$1 spins=$2 stakes=$3 what=$4 got
    field_of() { od -An -v --endian=little -t "d$2" -j "$1" -N "$2" "$file" | tr -d ' '; }
    [ "$(stat -L -c %s "$file")" -eq 24 ] || fail "$what: the record is not 24 bytes"
    got=("$(field_of 0 4)" "$(field_of 4 4)" "$(field_of 8 4)" "$(field_of 12 4)" "$(field_of 16 2)"
         "$(field_of 18 2)" "$(field_of 20 4)")
    echo "$what: record ${got[*]} after $spins spins"
    [ "${got[0]}" -eq $((start[0] + spins)) ] || fail "$what: gamesPlayed ${got[0]}, expected $((start[0] + spins))"
    [ "${got[3]}" -eq $((start[3] + stakes)) ] || fail "$what: totalWagered ${got[3]}, expected $((start[3] + stakes))"
    [ "${got[6]}" -eq "${start[6]}" ] || fail "$what: totalInvested ${got[6]}, expected ${start[6]}"
    [ "${got[1]}" -ge 0 ] || fail "$what: credit ${got[1]} below 0"
    [ "$((got[1] - got[6] + got[3] - got[2]))" -eq "$((start[1] - start[6] + start[3] - start[2]))" ] ||
        fail "$what: credit - totalInvested + totalWagered - totalWon no longer balances"
    [ "${got[4]} ${got[5]}" = "${start[4]} ${start[5]}" ] || fail "$what: speed ${got[4]} ${got[5]}"
}

# The main window, mapped and painted, then three paid spins at 243 ways:
# Bet 1, Bet 2, Bet 1 (stakes 25, 50, 25), each written as it is paid.
play_three() {
    win=$(wait_window "$main_title") || give_up "no main window"
    wait_painted "$win" || give_up "the window was not painted"
    local play
    for play in 1 2 1; do
        play_and_wait "$win" "$play" || give_up "the spin of Bet $play was not paid"
    done
    expect_record "$work_dir/slotondrel.qzv" 3 100 "after the spins, before the way out"
}

# Presses a key on the main window; sent again until `done_check` succeeds,
# should a busy machine have let the first reach the window before it had
# the focus.
press_until() {
    local keys=$1 done_check=$2 attempt i
    for attempt in 1 2 3 4 5; do
        xdotool windowfocus --sync "$win" 2>/dev/null || true
        xdotool key --clearmodifiers $keys 2>/dev/null || true
        for ((i = 0; i < 40; i++)); do
            "$done_check" && return 0
            alive || return 1
            sleep 0.05
        done
    done
    return 1
}
program_gone() { ! alive; }
about_open() { [ -n "$(visible_window "$about_title")" ]; }
paytable_open() { [ -n "$(visible_window "^PAYTABLE$")" ]; }
error_box_open() { [ -n "$(visible_window "$error_title")" ]; }

start_x
write_record "$(record_hex "${start[@]}")"

case "$case_name" in
    sigint)
        # Ctrl+C in the terminal that started the game: a foreground job,
        # whose SIGINT is not ignored as a script's background job's is.
        (cd "$work_dir" && exec env --default-signal=INT SDL_AUDIODRIVER=dummy "$PROGRAM" \
            >"$work_dir/program.log" 2>&1) &
        program_pid=$!
        play_three
        kill -INT "$program_pid"
        expect_gone_within_limit
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    sigkill)
        start_program
        play_three
        kill -KILL "$program_pid"
        expect_gone_within_limit
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    x-server-killed)
        start_program
        play_three
        kill -KILL "$xvfb_pid"
        wait "$xvfb_pid" 2>/dev/null || true
        xvfb_pid=""
        expect_gone_within_limit
        [ "$program_status" -ne 0 ] || fail "$case_name: exit status 0 without its display"
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    x-server-killed-in-spin)
        # The server goes while the reels of a fourth spin turn. Whether that
        # spin is lost or was still paid and written before the program
        # noticed, the record holds whole spins only and balances.
        start_program
        play_three
        on_spin_running=kill_x
        kill_x() {
            kill -KILL "$xvfb_pid"
            wait "$xvfb_pid" 2>/dev/null || true
            xvfb_pid=""
        }
        play_and_wait "$win" 1 || true
        [ -z "$xvfb_pid" ] || give_up "the fourth spin was not seen running"
        expect_gone_within_limit
        [ "$program_status" -ne 0 ] || fail "$case_name: exit status 0 without its display"
        games=$(od -An -v --endian=little -t d4 -j 0 -N 4 "$work_dir/slotondrel.qzv" | tr -d ' ')
        if [ "$games" -eq $((start[0] + 4)) ]; then
            expect_record "$work_dir/slotondrel.qzv" 4 125 "$case_name"
        else
            expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        fi
        ;;
    sigterm-about-at-rest)
        start_program
        play_three
        press_until alt+a about_open || give_up "the about box did not open"
        kill -TERM "$program_pid"
        expect_gone_within_limit
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    sigterm-about-in-spin)
        # Bet 1, Bet 1 again 0.3 s later and Alt+A: the second click and the
        # key wait behind the first spin's reels, so the about box opens at
        # the second spin's first yield and holds it there.
        start_program
        play_three
        click_client "$win" "${button_x[1]}" "$play_y"
        sleep 0.3
        click_client "$win" "${button_x[1]}" "$play_y"
        xdotool key --clearmodifiers alt+a
        for ((i = 0; i < 200; i++)); do
            about_open && break
            alive || give_up "the program ended before the about box opened"
            sleep 0.05
        done
        about_open || give_up "the about box did not open"
        [ "$(digests "$win" "$labwin_rect")" = "$blank_labwin" ] ||
            fail "$case_name: the win caption shows: the about box did not open inside a spin"
        kill -TERM "$program_pid"
        expect_gone_within_limit
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        # Both Bet 1 spins ran and were paid: the one the box held as well.
        expect_record "$work_dir/slotondrel.qzv" 5 150 "$case_name"
        ;;
    sigterm-paytable)
        start_program
        play_three
        press_until "alt+o p" paytable_open || give_up "the pay table did not open"
        kill -TERM "$program_pid"
        expect_gone_within_limit
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    full-disk-sigterm | full-disk-box)
        # The record becomes a link to a full device: the last write fails.
        # The file written so far is kept aside; it holds the paid spins.
        start_program
        play_three
        mv "$work_dir/slotondrel.qzv" "$work_dir/kept.qzv"
        ln -s /dev/full "$work_dir/slotondrel.qzv"
        if [ "$case_name" = full-disk-box ]; then
            # Left by the menu, the report waits in a box for the player;
            # a signal then ends it without one.
            press_until alt+e error_box_open || give_up "no error box after the failed write"
            alive || fail "$case_name: the program did not wait in its error box"
        fi
        kill -TERM "$program_pid"
        expect_gone_within_limit
        [ "$program_status" -eq 1 ] || fail "$case_name: exit status $program_status, expected 1"
        grep -q "Run-time error: slotondrel.qzv: cannot write: No space left on device" "$work_dir/program.log" ||
            fail "$case_name: no run-time error report on stderr"
        expect_record "$work_dir/kept.qzv" 3 100 "$case_name"
        ;;
    two-copies)
        # The second copy on the same record stands aside: it says so and
        # ends without touching the file; the first copy's play is kept.
        start_program
        win=$(wait_window "$main_title") || give_up "no main window"
        wait_painted "$win" || give_up "the window was not painted"
        before=$(file_hex)
        (cd "$work_dir" && exec env SDL_AUDIODRIVER=dummy "$PROGRAM" >"$work_dir/second.log" 2>&1) &
        second_pid=$!
        box=$(wait_window "$error_title") || fail "$case_name: the second copy shows no box"
        grep -q "slotondrel.qzv is in use by another copy of the game" "$work_dir/second.log" ||
            fail "$case_name: the second copy does not say why on stderr"
        [ "$(file_hex)" = "$before" ] || fail "$case_name: the second copy changed the record"
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key --window "$box" Return 2>/dev/null || true
        for ((i = 0; i < gone_limit * 20; i++)); do
            kill -0 "$second_pid" 2>/dev/null || break
            sleep 0.05
        done
        if kill -0 "$second_pid" 2>/dev/null; then
            fail "$case_name: the second copy did not end"
            kill -KILL "$second_pid"
        fi
        second_status=0
        wait "$second_pid" || second_status=$?
        [ "$second_status" -ne 0 ] || fail "$case_name: the second copy ended with status 0"
        [ "$(file_hex)" = "$before" ] || fail "$case_name: the second copy changed the record"
        # Under no display it says so at once, without a box.
        second_status=0
        (cd "$work_dir" && exec env -u DISPLAY QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy timeout 10 "$PROGRAM" \
            >"$work_dir/second.log" 2>&1) || second_status=$?
        [ "$second_status" -ne 0 ] && [ "$second_status" -ne 124 ] ||
            fail "$case_name: the offscreen second copy ended with status $second_status"
        [ "$(file_hex)" = "$before" ] || fail "$case_name: the offscreen second copy changed the record"
        # The first copy plays on and leaves by its menu.
        for play in 1 2 1; do
            play_and_wait "$win" "$play" || give_up "the spin of Bet $play was not paid"
        done
        press_until alt+e program_gone || true
        expect_gone_within_limit
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        expect_record "$work_dir/slotondrel.qzv" 3 100 "$case_name"
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac
finish
