# Sourced after tests/e2e/x_session.sh: what a test that plays needs besides
# it. The window's pixels are read through region_digest, so each step waits
# until the window shows its effect instead of sleeping for a guessed time.

: "${REGION_DIGEST:?path of region_digest}"

# The client area's size in pixels. Under Xvfb there is no window manager:
# the program's window is its menu bar with the client area right below it.
client_width=647
client_height=469

# Rectangles of the client area (x y width height) into which only one
# caption paints; the backdrop behind it never changes.
panelbank_rect="125 24 135 24"
labwin_rect="270 25 120 24"
lablast_rect="433 25 150 24"

# Centres of the buttons in the client area.
coins_x=565 coins_y=408
button_x=(0 86 182 279 375 471)  # line(i) and play(i) share their columns
line_y=388
play_y=428

# Limits in seconds, far above what a step takes even when the whole suite
# runs side by side; reaching one is a failure, never a pass.
ready_limit=60
step_limit=60
coins_retry_after=15

# The top of the client area in window coordinates, from the window's own
# geometry: everything above it is menu bar.
client_top() {
    local geometry width height
    geometry=$(xdotool getwindowgeometry --shell "$1" 2>/dev/null) || return 1
    width=$(sed -n 's/^WIDTH=//p' <<<"$geometry")
    height=$(sed -n 's/^HEIGHT=//p' <<<"$geometry")
    [ -n "$width" ] && [ -n "$height" ] || return 1
    [ "$width" -ge "$client_width" ] && [ "$height" -gt "$client_height" ] || return 1
    echo $((height - client_height))
}

# One digest per rectangle of the client area, space-separated; empty while
# the window cannot be read.
digests() {
    local win=$1 args=() rect x y w h
    shift
    for rect in "$@"; do
        read -r x y w h <<<"$rect"
        args+=("$x" $((y + client_y)) "$w" "$h")
    done
    { "$REGION_DIGEST" "$win" "${args[@]}" 2>/dev/null || true; } | tr '\n' ' ' | sed 's/ $//'
}

alive() { kill -0 "$program_pid" 2>/dev/null; }

# Waits until the window has been mapped and painted: the credit shows (its
# caption looks unlike the empty win caption) and two reads in a row agree.
# Sets client_y and blank_labwin, the look of the empty win caption.
wait_painted() {
    local win=$1 now previous="" deadline=$((SECONDS + ready_limit))
    while [ $SECONDS -lt $deadline ] && alive; do
        if client_y=$(client_top "$win"); then
            now=$(digests "$win" "$panelbank_rect" "$labwin_rect")
            if [ -n "$now" ] && [ "${now% *}" != "${now#* }" ] && [ "$now" = "$previous" ]; then
                blank_labwin=${now#* }
                return 0
            fi
            previous=$now
        fi
        sleep 0.02
    done
    return 1
}

# Presses Coins and waits until the credit shown has changed. Should the
# press find the window not yet taking input, it is made again once, after a
# long wait.
coin_presses=0
press_coins() {
    local win=$1 before now attempt deadline
    before=$(digests "$win" "$panelbank_rect")
    for attempt in 1 2; do
        click_client "$win" "$coins_x" "$coins_y"
        deadline=$((SECONDS + coins_retry_after))
        while [ $SECONDS -lt $deadline ] && alive; do
            now=$(digests "$win" "$panelbank_rect")
            if [ -n "$now" ] && [ "$now" != "$before" ]; then
                coin_presses=$((coin_presses + 1))
                return 0
            fi
            sleep 0.02
        done
        alive || return 1
        echo "note: Coins press $attempt changed nothing; pressing again" >&2
    done
    return 1
}

press_line() { click_client "$1" "${button_x[$2]}" "$line_y"; }

# Presses play(index) and waits until that spin has been paid: the win
# caption, empty while the reels turn, shows again ("No Win" or the win), or
# the last-bet caption has changed. The command in on_spin_running, if any,
# runs once as soon as the spin is seen running (the win caption was not
# empty before the press and is now).
play_and_wait() {
    local win=$1 index=$2 before_last now labwin lablast hook=${on_spin_running:-}
    local deadline=$((SECONDS + step_limit)) seen_empty=0
    before_last=$(digests "$win" "$lablast_rect")
    if [ "$(digests "$win" "$labwin_rect")" = "$blank_labwin" ]; then
        seen_empty=1  # no spin yet: the caption is empty from the start
        hook=""
    fi
    click_client "$win" "${button_x[$index]}" "$play_y"
    while [ $SECONDS -lt $deadline ] && alive; do
        now=$(digests "$win" "$labwin_rect" "$lablast_rect")
        labwin=${now% *}
        lablast=${now#* }
        if [ -n "$now" ]; then
            if [ "$labwin" = "$blank_labwin" ]; then
                seen_empty=1
                if [ -n "$hook" ]; then
                    "$hook"
                    hook=""
                fi
            elif [ "$seen_empty" -eq 1 ] || [ "$lablast" != "$before_last" ]; then
                return 0
            fi
        fi
        sleep 0.02
    done
    return 1
}

# Waits until the program has ended; x_session's wait_exit then collects its
# status.
wait_gone() {
    local deadline=$((SECONDS + step_limit))
    while [ $SECONDS -lt $deadline ] && alive; do sleep 0.02; done
}

# A field of the record by offset and width in bytes, signed little-endian.
field() { od -An -v --endian=little -t "d$2" -j "$1" -N "$2" "$work_dir/slotondrel.qzv" | tr -d ' '; }

# The seven fields of the record, in its order, into the named array.
read_record() {
    local -n into=$1
    into=("$(field 0 4)" "$(field 4 4)" "$(field 8 4)" "$(field 12 4)" "$(field 16 2)"
          "$(field 18 2)" "$(field 20 4)")
}
