#!/usr/bin/env bash
# A player's session on the real program: coins, one change of the ways and
# several spins, then a way out. The record it leaves holds every coin and
# every spin that ran, and its meters still balance: credit - totalInvested
# + totalWagered - totalWon is what it was at the start.
# Usage: play.sh menu|sigterm (menu: leave by "&exit" once the spins are
# paid; sigterm: a SIGTERM as soon as the last spin is seen running).
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../e2e/x_session.sh"
source "$here/play_session.sh"
way=${1:?menu or sigterm}

# Per way: the start record (gamesPlayed credit totalWon totalWagered
# speedSetting speedStep totalInvested, a speed chosen so no first-run
# message), the Coins presses, and the plays: a play(index), or line(index)
# with an L. Consecutive spins differ in stake, so the last-bet caption
# changes with each. Stakes: betCost 25, 3 at line 2, 15 at line 4, times
# 1, 2, 5, 10, 20 for play 1 to 5.
case "$way" in
    menu)
        start=(7 100 50 75 2 300 125)
        coins=3
        plays=(1 L2 1 3 2 1)
        stakes=$((25 + 3 + 15 + 6 + 3))
        ;;
    sigterm)
        # A slower speed: the last spin runs long enough for the signal to
        # land while the reels turn.
        start=(3 100 0 0 5 210 100)
        coins=2
        plays=(L4 1 2)
        stakes=$((15 + 30))
        ;;
    *)
        echo "unknown way $way" >&2
        exit 2
        ;;
esac

start_x
write_record "$(record_hex "${start[@]}")"
start_program
win=""
for attempt in 1 2 3 4 5 6; do
    win=$(wait_window "$main_title") && break
    alive || break
done
# A step that did not happen ends the test, with what the program said.
give_up() {
    fail "$1"
    sed "s/^/program: /" "$work_dir/program.log" >&2 || true
    finish
}
[ -n "$win" ] || give_up "no main window"
wait_painted "$win" || give_up "the window was not painted"
[ -z "$(visible_window "$first_run_title")" ] || fail "a first-run message with a speed chosen"

for ((c = 0; c < coins; c++)); do
    press_coins "$win" || give_up "Coins press $((c + 1)) did not change the credit shown"
done

term_sent=0
send_term() {
    kill -TERM "$program_pid"
    term_sent=1
}
spins=0
last=$((${#plays[@]} - 1))
for ((p = 0; p <= last; p++)); do
    play=${plays[$p]}
    if [ "${play:0:1}" = L ]; then
        press_line "$win" "${play:1}"
        continue
    fi
    on_spin_running=""
    if [ "$way" = sigterm ] && [ "$p" -eq "$last" ]; then on_spin_running=send_term; fi
    if play_and_wait "$win" "$play"; then
        spins=$((spins + 1))
        if [ "$term_sent" -eq 1 ]; then
            echo "note: SIGTERM came while the reels turned; the spin was paid before the end"
        fi
    elif [ "$term_sent" -eq 1 ] && ! alive; then
        spins=$((spins + 1))  # it was running; the close waits until it has been paid
    else
        give_up "spin $((spins + 1)) (play $play) was not paid"
    fi
done

case "$way" in
    menu)
        # The access key of "&exit", sent again until the program ends: the
        # first may reach the window before it has the focus.
        deadline=$((SECONDS + step_limit))
        while alive && [ $SECONDS -lt $deadline ]; do
            xdotool windowfocus --sync "$win" 2>/dev/null || true
            xdotool key --clearmodifiers alt+e 2>/dev/null || true
            for ((i = 0; i < 40; i++)); do
                alive || break
                sleep 0.05
            done
        done
        ;;
    sigterm)
        if [ "$term_sent" -eq 0 ]; then
            echo "note: the last spin was not seen running; SIGTERM after it was paid" >&2
            send_term
        fi
        ;;
esac
wait_gone
wait_exit "$way"
[ "$program_status" -eq 0 ] || fail "exit status $program_status"
[ "$(stat -c %s "$work_dir/slotondrel.qzv")" -eq 24 ] || fail "the record is not 24 bytes"

read_record got
echo "start record: ${start[*]}; end record: ${got[*]}; $coin_presses coin presses, $spins spins, stakes $stakes"
games=$((start[0] + spins))
invested=$((start[6] + 20 * coin_presses))
wagered=$((start[3] + stakes))
[ "${got[0]}" -eq "$games" ] || fail "gamesPlayed ${got[0]}, expected $games"
[ "${got[6]}" -eq "$invested" ] || fail "totalInvested ${got[6]}, expected $invested"
[ "${got[3]}" -eq "$wagered" ] || fail "totalWagered ${got[3]}, expected $wagered (stakes $stakes)"
[ "${got[2]}" -ge "${start[2]}" ] || fail "totalWon fell from ${start[2]} to ${got[2]}"
[ "${got[1]}" -ge 0 ] || fail "credit ${got[1]} below 0"
balance_start=$((start[1] - start[6] + start[3] - start[2]))
balance_end=$((got[1] - got[6] + got[3] - got[2]))
[ "$balance_end" -eq "$balance_start" ] ||
    fail "credit - totalInvested + totalWagered - totalWon is $balance_end, was $balance_start"
[ "${got[4]} ${got[5]}" = "${start[4]} ${start[5]}" ] ||
    fail "speed ${got[4]} ${got[5]}, expected ${start[4]} ${start[5]}"
finish
