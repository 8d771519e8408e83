#!/usr/bin/env bash
# The hourly reminder comes up without taking the keyboard from the application
# the user types in, whether Remind put the window away or it was iconified from
# the task bar: it appears in the corner and runs its routine while every key
# still reaches a terminal, and _NET_ACTIVE_WINDOW never names it. A click on it
# then gives it the focus. Start-up, which the user asked for, does take it.
#
# The program's clocks run 120 times fast under faketime (the hour passes in
# 30 s), as in reminder.sh; the chime is reported, not required (see there).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime
require_faketime
command -v xterm >/dev/null || fail "xterm is not installed (the typing target)"
SPEED=120 PERIOD_S=3600

# The typing target: a terminal in the top-left corner, clear of our window,
# whose shell copies every line typed into it to a file.
typed="$E2E_DIR/typed.txt"
: >"$typed"
xterm -geometry 60x10+0+0 -e sh -c "cat >'$typed'" >"$E2E_DIR/xterm.log" 2>&1 &
xterm_pid=$!
E2E_PIDS+=("$xterm_pid")
_found_xterm() { E2E_FOUND=$(xdotool search --onlyvisible --pid "$xterm_pid" 2>/dev/null | head -n 1) && [ -n "$E2E_FOUND" ]; }
E2E_FOUND=
poll "$E2E_TIMEOUT" _found_xterm || fail "the xterm never showed a window"
XTERM_WIN=$E2E_FOUND

# focus_terminal: a click into the terminal, as the user would, until it is active.
_terminal_active() { is_active "$XTERM_WIN" || { click_at 200 60 && false; }; }
focus_terminal() { poll "$E2E_TIMEOUT" _terminal_active || fail "the terminal never got the focus (active: $(active_window))"; }

# Lines typed so far; each one is checked to have arrived.
LINES_TYPED=0
type_line() {
    LINES_TYPED=$((LINES_TYPED + 1))
    xdotool type --delay 15 "line $LINES_TYPED of the user's typing" && xdotool key Return
}

_routine_on_screen() { window_on_screen "$pid" && routine_on_screen "$E2E_DIR/focus-layout.png"; }

# The window's ICCCM input hint says it takes the keyboard.
_takes_input() { xprop -id "$1" WM_HINTS 2>/dev/null | grep 'input focus: True' >/dev/null; }

# spy_names WINDOW: an xprop -spy line on stdin names WINDOW (0x...) as the active
# window. Only its first item is the window: xfwm4 writes the time of the change
# after it ("window id # 0x600006, 0x0"). No grep -q: under pipefail, a writer it
# cut off early would fail the pipe.
spy_names() { sed -n 's/.*window id # \(0x[0-9a-fA-F]*\).*/\1/p' | grep -ix "$1" >/dev/null; }

# One case: STATE is how the window is out of sight when the hour comes.
run_case() {
    local state=$1
    local typed_from
    typed_from=$(stat -c %s "$typed") # the terminal keeps appending to the same file
    record_start "focus-$state"
    wait_recorded $((REC_BYTES_PER_S / 4))
    LD_PRELOAD="$FAKETIME_LIB" FAKETIME="+0 x$SPEED" "$E2E_BIN" >"$E2E_DIR/program-$state.log" 2>&1 &
    local pid=$!
    E2E_PIDS+=("$pid")
    local t0
    t0=$(now_ms)
    wait_for_main_window "$pid"
    wait_painted
    poll "$E2E_TIMEOUT" is_active "$WIN" || fail "[$state] start-up did not give the window the focus (active: $(active_window))"
    ok "[$state] start-up: the window has the focus"
    # Every window of ours the spy must not name before the click: the start-up
    # one and the reminder's (a fresh native window), as a grep -x pattern.
    local started_as
    started_as=$(printf '0x%x' "$WIN")

    case $state in
    hidden)
        click_at "$REMIND_X" "$REMIND_Y"
        poll "$E2E_TIMEOUT" is_unmapped "$WIN" || fail "[$state] Remind did not unmap the window"
        ;;
    iconified)
        xdotool windowminimize "$WIN"
        poll "$E2E_TIMEOUT" is_iconified "$WIN" ||
            fail "[$state] window not iconified: '$(map_state "$WIN")', $(icccm_state "$WIN"), $(wm_state "$WIN")"
        ;;
    esac
    focus_terminal
    ok "[$state] window $state, the terminal has the focus"

    # Every change of the active window from now on.
    local spy="$E2E_DIR/active-$state.log"
    xprop -root -spy _NET_ACTIVE_WINDOW >"$spy" 2>&1 &
    local spy_pid=$!
    E2E_PIDS+=("$spy_pid")
    _spy_ready() { [ -s "$spy" ]; }
    poll "$E2E_TIMEOUT" _spy_ready || fail "xprop -spy reported nothing"

    # Type until the reminder has come and its routine is on screen (at this
    # speed it is over within seconds, so the window is looked at right away).
    local limit=$((t0 + (PERIOD_S / SPEED + E2E_TIMEOUT) * 1000))
    while ! _routine_on_screen; do
        type_line || fail "[$state] xdotool could not type"
        [ "$(now_ms)" -lt "$limit" ] || fail "[$state] no routine on screen within $(((limit - t0) / 1000))s (window '$(map_state "$WIN")', $(icccm_state "$WIN"))"
    done
    at_corner "$WIN" || fail "[$state] the reminder showed the window at '$(window_geometry "$WIN")'"
    cp "$E2E_DIR/focus-layout.png" "$E2E_SHOTS/$E2E_NAME-$WIN_MANAGER-$state.png"
    ok "[$state] the reminder came up in the corner and ran its routine while $LINES_TYPED lines were typed"

    # The user clicks it: now it gets the focus, as the spy records after the
    # click. At this speed the routine is over (and the window gone) within a
    # few seconds, so a click that came too late is tried again on the next hour.
    local ours before_click attempt
    ours=$(printf '0x%x' "$WIN")
    before_click=$(wc -l <"$spy")
    local reminded_as="$started_as\\|$ours"
    _made_active() { tail -n +"$((before_click + 1))" "$spy" | spy_names "$ours"; }
    for attempt in 1 2 3; do
        if [ "$attempt" -gt 1 ]; then
            note "[$state] the window went before the click took effect: clicking on the next hour's reminder"
            focus_terminal
            poll $((PERIOD_S / SPEED + E2E_TIMEOUT)) window_on_screen "$pid" || fail "[$state] the next reminder did not come"
            ours=$(printf '0x%x' "$WIN")
        fi
        local click_from
        click_from=$(wc -l <"$spy")
        # As a hand does: onto the window, then the click once the window is
        # ready for the keyboard again (the pointer moving over it lifts its "no
        # input" hints; a click too fast for that asks for the focus itself). Without
        # click_at's --sync, which can wait for seconds while the window manager
        # is busy: XTEST requests are carried out in order anyway.
        is_on_screen "$WIN" && xdotool mousemove $((MAIN_X + 100)) $((MAIN_Y + 150))
        poll 1 _takes_input "$WIN" || true
        is_on_screen "$WIN" && xdotool click 1
        _clicked_active() { tail -n +"$((click_from + 1))" "$spy" | spy_names "$ours"; }
        poll 5 _clicked_active && break
        is_on_screen "$WIN" && fail "[$state] a click on the window did not give it the focus (active: $(active_window))"
    done
    _made_active || fail "[$state] no click on the window gave it the focus (active: $(active_window))"
    ok "[$state] a click on the window gave it the focus"
    kill "$spy_pid" 2>/dev/null

    _all_lines_arrived() { [ "$(tail -c +"$((typed_from + 1))" "$typed" | wc -l)" -ge "$LINES_TYPED" ]; }
    poll "$E2E_TIMEOUT" _all_lines_arrived || true
    local expected="$E2E_DIR/expected.txt"
    for i in $(seq 1 "$LINES_TYPED"); do echo "line $i of the user's typing"; done >"$expected"
    tail -c +"$((typed_from + 1))" "$typed" >"$E2E_DIR/typed-$state.txt"
    cmp -s "$expected" "$E2E_DIR/typed-$state.txt" ||
        fail "[$state] keystrokes were lost: $(diff -a "$expected" "$E2E_DIR/typed-$state.txt" | head -n 6 | cat -v | tr '\n' ' ')"
    ok "[$state] every keystroke reached the terminal"
    ! head -n "$before_click" "$spy" | spy_names "$reminded_as" ||
        fail "[$state] _NET_ACTIVE_WINDOW named our window: $(head -n "$before_click" "$spy" | tr '\n' ' ')"
    ok "[$state] _NET_ACTIVE_WINDOW stayed the terminal's while the reminder came"

    end_with_sigterm "$pid" "[$state]"
    LINES_TYPED=0
}

WIN_MANAGER=${HEADLESS_WM:-$(xprop -id "$(xprop -root _NET_SUPPORTING_WM_CHECK | grep -o '0x[0-9a-f]*')" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p')}
note "window manager: ${WIN_MANAGER:-unknown}"
for state in ${PAUSEWELL_FOCUS_CASES:-hidden iconified}; do
    run_case "$state"
done

