#!/usr/bin/env bash
# The three ways out of a running game each write the record once: the exit
# menu, the close request of a window manager, SIGTERM. Usage: exit_paths.sh
# menu|close-request|sigterm|sighup
here=$(cd "$(dirname "$0")" && pwd)
source "$here/x_session.sh"
way=${1:?menu, close-request, sigterm or sighup}

start_x
# A speed was chosen, so no first-run message.
write_record "$(record_hex 7 100 50 75 3 270 120)"
start_program
win=$(wait_window "$main_title") || { fail "no main window"; finish; }

# One press of Coins: 20 more credit and 20 more inserted. The window takes
# input once it has been mapped and painted.
sleep 0.5
click_client "$win" 565 408
sleep 0.3

case "$way" in
    menu)
        # The access key of "&exit"; sent again should a busy machine have
        # let the first one reach the window before it took the focus.
        for attempt in 1 2 3 4 5; do
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            xdotool key --clearmodifiers alt+e
            for ((i = 0; i < 40; i++)); do
                kill -0 "$program_pid" 2>/dev/null || break 2
                sleep 0.05
            done
        done
        ;;
    close-request) "${SEND_CLOSE_REQUEST:?}" "$win" ;;
    sigterm) kill -TERM "$program_pid" ;;
    sighup) kill -HUP "$program_pid" ;;
esac
wait_exit "$way"
[ "$program_status" -eq 0 ] || fail "$way: exit status $program_status"
expect_file "$(record_hex 7 120 50 75 3 270 140)" "$way"
[ "$(stat -c %s "$work_dir/slotondrel.qzv")" -eq 24 ] || fail "$way: the file is not 24 bytes"
finish
