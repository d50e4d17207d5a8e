#!/usr/bin/env bash
# Start-up and shutdown of the real program on the real statistics file.
# Usage: startup_shutdown.sh CASE, one of the cases below.
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
case_name=${1:?case}

zeros24="$(record_hex 0 0 0 0 0 0 0)"

# The first-run message comes before the main window; Return dismisses it.
dismiss_first_run() {
    local box
    box=$(wait_window "$first_run_title") || { fail "$case_name: no first-run message"; return 1; }
    [ -z "$(visible_window "$main_title")" ] || fail "$case_name: main window shown before the message"
    xdotool windowfocus --sync "$box" 2>/dev/null || true
    xdotool key --window "$box" Return 2>/dev/null || true
    xdotool key Return
}

# The error report names the file and the reason; the program fails.
expect_error_report() {
    [ "$program_status" -ne 0 ] || fail "$case_name: exit status 0 after a file error"
    grep -q "slotondrel.qzv" "$work_dir/program.log" || fail "$case_name: the report does not name the file"
    grep -qi "run-time error" "$work_dir/program.log" || fail "$case_name: no run-time error report"
}

case "$case_name" in
    no-file)
        start_x
        start_program
        dismiss_first_run
        wait_window "$main_title" >/dev/null || fail "no main window after the message"
        # Created empty at start; first written at the first change.
        [ -f "$work_dir/slotondrel.qzv" ] && [ ! -s "$work_dir/slotondrel.qzv" ] ||
            fail "no-file: not an empty file while running"
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_file "$zeros24" "$case_name"
        ;;
    sigterm-during-first-run)
        # Nobody answers the message: a SIGTERM still ends the program
        # cleanly, with the record written (24 bytes from the 6 read).
        start_x
        write_record "04 00 00 00 50 00"
        start_program
        wait_window "$first_run_title" >/dev/null || fail "$case_name: no first-run message"
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        expect_file "$(record_hex 4 80 0 0 0 0 0)" "$case_name"
        ;;
    sigterm-during-spin)
        # At speed 7 the reels turn for seconds; the close request waits
        # until the spin has been paid and is then carried out.
        start_x
        write_record "$(record_hex 0 100 0 0 7 150 100)"
        start_program
        win=$(wait_window "$main_title") || fail "no main window"
        sleep 0.5  # mapped and painted
        click_client "$win" 86 428  # Bet 1 on 243 ways: a stake of 25
        sleep 0.5
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        [ "$program_status" -eq 0 ] || fail "$case_name: exit status $program_status"
        field() { od -An -t d"$2" -j "$1" -N "$2" "$work_dir/slotondrel.qzv" | tr -d ' '; }
        [ "$(field 0 4)" = 1 ] || fail "$case_name: gamesPlayed $(field 0 4), expected 1"
        [ "$(field 12 4)" = 25 ] || fail "$case_name: totalWagered $(field 12 4), expected 25"
        [ "$(field 4 4)" = $((75 + $(field 8 4))) ] ||
            fail "$case_name: credit $(field 4 4) is not 75 plus the win $(field 8 4)"
        [ "$(field 16 2)" = 7 ] || fail "$case_name: speed $(field 16 2)"
        ;;
    six-bytes)
        # gamesPlayed 5, the low half of credit 300; speed 0: a first run.
        start_x
        write_record "05 00 00 00 2c 01"
        start_program
        dismiss_first_run
        wait_window "$main_title" >/dev/null || fail "no main window"
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_file "$(record_hex 5 300 0 0 0 0 0)" "$case_name"
        ;;
    thirty-bytes)
        # Bytes 0..23 are rewritten, 24..29 stay.
        start_x
        write_record "$(record_hex 1 40 2 3 4 240 40) a1 b2 c3 d4 e5 f6"
        start_program
        win=$(wait_window "$main_title") || fail "no main window"
        sleep 0.5  # mapped and painted
        click_client "$win" 565 408  # Coins
        sleep 0.3
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_file "$(record_hex 1 60 2 3 4 240 60) a1 b2 c3 d4 e5 f6" "$case_name"
        ;;
    speed-minus-one)
        # No first-run message at start, but a bet brings it and does not spin.
        start_x
        write_record "$(record_hex 9 100 0 0 -1 0 100)"
        start_program
        win=$(wait_window "$main_title") || fail "no main window"
        [ -z "$(visible_window "$first_run_title")" ] || fail "speed -1: a first-run message at start"
        sleep 0.5  # mapped and painted
        click_client "$win" 47 428  # Bet 1
        box=$(wait_window "$first_run_title") || fail "speed -1: Bet 1 spun without a speed"
        xdotool key Return
        sleep 0.2
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_file "$(record_hex 9 100 0 0 -1 0 100)" "$case_name"
        ;;
    negative-credit)
        start_x
        write_record "$(record_hex 3 -40 0 0 2 300 -40)"
        start_program
        win=$(wait_window "$main_title") || fail "no main window"
        sleep 0.5  # mapped and painted
        click_client "$win" 565 408  # Coins: -40 + 20
        sleep 0.3
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_file "$(record_hex 3 -20 0 0 2 300 -20)" "$case_name"
        ;;
    unwritable-at-start)
        # A file that cannot be opened: its name is a directory (even root
        # cannot open that as a file). No X: offscreen, no box to dismiss.
        mkdir "$work_dir/slotondrel.qzv"
        (cd "$work_dir" && exec env -u DISPLAY QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
            "$PROGRAM" >"$work_dir/program.log" 2>&1) &
        program_pid=$!
        wait_exit "$case_name"
        expect_error_report
        ;;
    unwritable-at-start-box)
        # Under X the player sees the report in a box before any window.
        mkdir "$work_dir/slotondrel.qzv"
        start_x
        start_program
        box=$(wait_window "dovrane243") || fail "$case_name: no error box"
        [ -z "$(visible_window "$main_title")" ] || fail "$case_name: main window shown"
        xdotool windowfocus --sync "$box" 2>/dev/null || true
        xdotool key Return
        wait_exit "$case_name"
        expect_error_report
        ;;
    unwritable-at-shutdown)
        write_record "$(record_hex 1 40 2 3 4 240 40)"
        (cd "$work_dir" && exec env -u DISPLAY QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy \
            "$PROGRAM" >"$work_dir/program.log" 2>&1) &
        program_pid=$!
        sleep 1
        kill -0 "$program_pid" 2>/dev/null || fail "$case_name: did not start"
        rm "$work_dir/slotondrel.qzv"
        mkdir "$work_dir/slotondrel.qzv"
        kill -TERM "$program_pid"
        wait_exit "$case_name"
        expect_error_report
        ;;
    *)
        echo "unknown case $case_name" >&2
        exit 2
        ;;
esac
finish
