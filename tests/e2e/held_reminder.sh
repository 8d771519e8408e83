#!/usr/bin/env bash
# The hour waits until someone can see it: an hour that comes while the session
# is locked (logind's LockedHint), its screen saver is active, or another
# program's window is fullscreen and active, brings no window and no chime. When
# the screen can be seen again, one reminder comes, as every hour's: the window
# in the corner, the chime, the routine after the pause; and no second one.
#
# logind and the screen saver are python3-dbusmock mocks on private buses (the
# program is given their addresses); the fullscreen window is an xterm that
# leaves fullscreen on a key (F11, bound here) or ends.
#
# The program is the build with an "hour" of 45 s, a 6 s pause and 4 s positions
# (pausewell-hourly). The hours are counted from the window's first map: the
# hour's timer starts before it, so the Nth hour has come by then + N hours.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime

PERIOD_MS=45000 # as tests/CMakeLists.txt builds pausewell-hourly
[[ "$(basename "$E2E_BIN")" == pausewell-hourly* ]] ||
    fail "$E2E_BIN: this test needs the pausewell-hourly build (a 45 s hour, a 6 s pause)"
# Past the hour before the screen is shown again: the hour's timer has slack.
AFTER_HOUR_MS=4000
# name  what hides the screen  hours it is hidden  how it ends
CASES=(
    "locked logind 1 unlock"
    "screensaver saver 2 inactive"
    "fullscreen xterm 1 leave"
    "fullscreen-closed xterm 1 close"
)
PYTHON=/usr/bin/python3 # Debian's python3-dbusmock loads only here

# A private D-Bus daemon; BUS is its address.
start_bus() {
    local socket="$CASE_DIR/$1.socket"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$socket" >"$CASE_DIR/$1-bus.log" 2>&1 &
    CASE_PIDS+=($!)
    poll "$E2E_TIMEOUT" test -S "$socket" || fail "[$CASE] the private $1 bus did not start"
    BUS="unix:path=$socket"
}

_has_owner() {
    dbus-send --bus="$1" --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$2" 2>/dev/null | grep -q 'boolean true'
}

# start_mock BUS NAME ARGS...: python3-dbusmock with ARGS, once NAME is on BUS.
start_mock() {
    local bus=$1 name=$2
    shift 2
    DBUS_SYSTEM_BUS_ADDRESS=$SYSTEM_BUS DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS \
        "$PYTHON" -m dbusmock "$@" >"$CASE_DIR/mock-$name.log" 2>&1 &
    CASE_PIDS+=($!)
    poll "$E2E_TIMEOUT" _has_owner "$bus" "$name" || fail "[$CASE] the $name mock did not come up"
}

# mock_call BUS DEST PATH METHOD ARGS...: a call to a mock (gdbus's argument syntax).
mock_call() {
    local bus=$1 dest=$2 path=$3 method=$4
    shift 4
    gdbus call --address "$bus" --dest "$dest" --object-path "$path" --method "$method" "$@" \
        >>"$CASE_DIR/mock-calls.log" 2>&1 || fail "[$CASE] $method on $dest failed"
}

LOGIND=org.freedesktop.login1 SESSION=/org/freedesktop/login1/session/c1
SAVER=org.freedesktop.ScreenSaver SAVER_PATH=/org/freedesktop/ScreenSaver

# What hides the screen: set up before the program starts, then hidden and shown.
source_setup() {
    case $1 in
    logind)
        start_mock "$SYSTEM_BUS" "$LOGIND" --template logind
        mock_call "$SYSTEM_BUS" "$LOGIND" /org/freedesktop/login1 org.freedesktop.DBus.Mock.AddSession \
            c1 seat0 "$(id -u)" "$(id -un)" true
        export XDG_SESSION_ID=c1
        ;;
    saver)
        start_mock "$SESSION_BUS" "$SAVER" "$SAVER" "$SAVER_PATH" "$SAVER"
        mock_call "$SESSION_BUS" "$SAVER" "$SAVER_PATH" org.freedesktop.DBus.Mock.AddMethod \
            "$SAVER" GetActive '' b 'ret = False'
        ;;
    esac
}

_xterm_fullscreen_active() {
    XTERM_WIN=$(xdotool search --onlyvisible --name '^held-xterm$' 2>/dev/null | head -n 1)
    [ -n "$XTERM_WIN" ] && is_active "$XTERM_WIN" && [[ "$(wm_state "$XTERM_WIN")" == *_NET_WM_STATE_FULLSCREEN* ]]
}
_xterm_not_fullscreen() { [[ "$(wm_state "$XTERM_WIN")" != *_NET_WM_STATE_FULLSCREEN* ]]; }

hide_screen() {
    case $1 in
    logind) mock_call "$SYSTEM_BUS" "$LOGIND" "$SESSION" org.freedesktop.login1.Session.SetLockedHint true ;;
    saver) mock_call "$SESSION_BUS" "$SAVER" "$SAVER_PATH" org.freedesktop.DBus.Mock.EmitSignal \
        "$SAVER" ActiveChanged b '[<true>]' ;;
    xterm)
        xterm -fullscreen -T held-xterm -xrm 'XTerm*VT100.translations: #override <Key>F11: fullscreen(off)' \
            -e sleep 600 >"$CASE_DIR/xterm.log" 2>&1 &
        XTERM_PID=$!
        CASE_PIDS+=("$XTERM_PID")
        poll "$E2E_TIMEOUT" _xterm_fullscreen_active || fail "[$CASE] the xterm is not fullscreen and active (window '${XTERM_WIN:-}', active '$(active_window)')"
        ;;
    esac
}

show_screen() {
    case $2 in
    unlock) mock_call "$SYSTEM_BUS" "$LOGIND" "$SESSION" org.freedesktop.login1.Session.SetLockedHint false ;;
    inactive) mock_call "$SESSION_BUS" "$SAVER" "$SAVER_PATH" org.freedesktop.DBus.Mock.EmitSignal \
        "$SAVER" ActiveChanged b '[<false>]' ;;
    leave)
        xdotool key F11 keyup F11 || fail "[$CASE] xdotool could not press F11"
        poll "$E2E_TIMEOUT" _xterm_not_fullscreen || fail "[$CASE] the xterm did not leave fullscreen"
        ;;
    close) kill "$XTERM_PID" ;;
    esac
}

# Nothing of the program on screen until UNTIL_MS (fails at once if there is).
stays_away() {
    while [ "$(now_ms)" -lt "$1" ]; do
        main_window "$PID" >/dev/null && fail "[$CASE] $2: the window came up ($(visible_windows "$PID" | tr '\n' ' '))"
        process_ended "$PID" && fail "[$CASE] the program ended"
        sleep 0.2
    done
}

_heard_now() { heard_since "$SHOWN_AT"; }

end_case() {
    local status=$? pid log
    for pid in "${CASE_PIDS[@]}"; do
        kill -TERM "$pid" 2>/dev/null
    done
    for pid in "${CASE_PIDS[@]}"; do
        wait "$pid" 2>/dev/null
    done
    [ "$status" -eq 0 ] && return
    for log in "$CASE_DIR"/*.log; do
        [ -s "$log" ] || continue
        echo "---- $CASE: $(basename "$log")" >&2
        tail -n 20 "$log" >&2
    done
}

# One case, in a subshell of its own so that a failing one still leaves the
# others to run; its exit ends everything it started.
run_case() {
    local source=$2 hours=$3 how=$4
    CASE=$1 CASE_PIDS=() CASE_DIR="$E2E_DIR/$1"
    mkdir -p "$CASE_DIR"
    trap end_case EXIT
    start_bus system && SYSTEM_BUS=$BUS
    start_bus session && SESSION_BUS=$BUS
    export DBUS_SYSTEM_BUS_ADDRESS=$SYSTEM_BUS DBUS_SESSION_BUS_ADDRESS=$SESSION_BUS
    source_setup "$source"
    record_start "$CASE"
    wait_recorded $((REC_BYTES_PER_S / 4))
    "$E2E_BIN" >"$CASE_DIR/program.log" 2>&1 &
    PID=$!
    CASE_PIDS+=("$PID" "$E2E_REC_PID")
    wait_for_main_window "$PID"
    local mapped_ms
    mapped_ms=$(now_ms)
    wait_painted
    click_at "$REMIND_X" "$REMIND_Y"
    poll "$E2E_TIMEOUT" is_unmapped "$WIN" || fail "[$CASE] Remind did not put the window away"
    wait_quiet

    hide_screen "$source"
    local held_at=$QUIET_AT
    stays_away $((mapped_ms + hours * PERIOD_MS + AFTER_HOUR_MS)) "held for $hours hour(s)"
    heard_since "$held_at" && fail "[$CASE] a chime sounded while the screen was hidden: RMS/max $HEARD"
    ok "[$CASE] $hours hour(s) passed hidden by $source: no window, no chime"

    SHOWN_AT=$(($(recorded_bytes) / 4 * 4))
    show_screen "$source" "$how"
    poll "$E2E_TIMEOUT" window_on_screen "$PID" || fail "[$CASE] no reminder after '$how'"
    at_corner "$WIN" || fail "[$CASE] the reminder came up at '$(window_geometry "$WIN")'"
    poll "$E2E_TIMEOUT" _heard_now || fail "[$CASE] no chime with the reminder: RMS/max $HEARD"
    poll "$E2E_TIMEOUT" routine_on_screen || fail "[$CASE] no routine after the reminder's pause"
    ok "[$CASE] after '$how': the window in the corner, the chime, the routine"

    # The routine ends and the window goes away; a second reminder for the same
    # hours would come back at once, long before the next hour.
    poll $((3 * E2E_TIMEOUT)) is_unmapped "$WIN" || fail "[$CASE] the window is still '$(map_state "$WIN")' after the routine"
    local next_hour=$((mapped_ms + (hours + 1) * PERIOD_MS))
    [ "$(now_ms)" -lt $((next_hour - 8000)) ] || note "[$CASE] the routine ended close to the next hour: a short look"
    stays_away $((next_hour - AFTER_HOUR_MS - 2000)) "a second reminder"
    ok "[$CASE] one reminder for the hidden hours"
    kill -TERM "$PID"
    wait_exit "$PID"
    [ "$EXIT_RC" -eq 0 ] || fail "[$CASE] SIGTERM ended it with code $EXIT_RC"
}

note "window manager: ${HEADLESS_WM:-as the session has it}"
failed=()
for entry in "${CASES[@]}"; do
    # PAUSEWELL_HELD_CASES="name ..." runs only those.
    [[ " ${PAUSEWELL_HELD_CASES:-${entry%% *}} " == *" ${entry%% *} "* ]] || continue
    # shellcheck disable=SC2086 # the words of the entry are the arguments
    (run_case $entry) || failed+=("${entry%% *}")
done
[ "${#failed[@]}" -eq 0 ] || fail "failed cases: ${failed[*]}"
ok "every case passed"
