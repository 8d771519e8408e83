#!/usr/bin/env bash
# A second launch brings the running copy forward: iconified from the task bar, the
# window comes back in the corner with the chime and gets the focus. Put away by
# Remind, it stays away.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime

# second_launch LOGNAME: runs another copy (same runtime folder) and fails unless it
# ends by itself with code 0.
second_launch() {
    start_program "$E2E_BIN" "$1"
    local second=$PROGRAM_PID
    poll "$E2E_TIMEOUT" process_ended "$second" || fail "the second launch ($1) is still running"
    wait "$second"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "the second launch ($1) exited with code $rc: $(cat "$E2E_DIR/$1.log")"
}

record_start activation
wait_recorded $((REC_BYTES_PER_S / 4))
start_program "$E2E_BIN" first
pid=$PROGRAM_PID
wait_for_main_window "$pid"
wait_painted
poll "$E2E_TIMEOUT" in_client_list "$WIN" || fail "window $WIN never reached _NET_CLIENT_LIST"
# The start-up chime has to be over, or it would pass for the one we wait for.
poll "$E2E_TIMEOUT" heard_since 0 || fail "no start-up chime ($HEARD)"
wait_quiet

# -- Iconified: restored, placed in the corner again, chiming, active.
# Moved away first, so coming back in the corner is the program's doing.
xdotool windowmove "$WIN" 100 100
_moved_away() { [ "$(window_geometry "$WIN")" = "100 100 $MAIN_W $MAIN_H" ]; }
poll "$E2E_TIMEOUT" _moved_away || fail "could not move the window away: $(window_geometry "$WIN")"
xdotool windowminimize "$WIN"
poll "$E2E_TIMEOUT" is_iconified "$WIN" ||
    fail "window not iconified: '$(map_state "$WIN")', $(wm_state "$WIN")"
wait_quiet
ok "window moved to (100,100) and iconified ($(wm_state "$WIN"))"

second_launch restore
ok "second launch exited with code 0"

poll "$E2E_TIMEOUT" is_on_screen "$WIN" || fail "the window was not restored ('$(map_state "$WIN")')"
poll "$E2E_TIMEOUT" at_corner "$WIN" ||
    fail "restored at '$(window_geometry "$WIN")', expected '$MAIN_X $MAIN_Y $MAIN_W $MAIN_H'"
[[ "$(wm_state "$WIN")" != *_NET_WM_STATE_HIDDEN* ]] || fail "still marked hidden: $(wm_state "$WIN")"
ok "restored: mapped at ($MAIN_X,$MAIN_Y)"
if poll "$E2E_TIMEOUT" heard_since "$QUIET_AT"; then
    ok "chime on restore: RMS/max $HEARD"
elif [ -n "${PAUSEWELL_SANITIZED:-}" ]; then
    # Under the sanitizers about one run in five plays the restore chime through
    # the player to its end while the null sink records nothing; the normal build
    # asserts it, and the window tests check that the restore starts the chime.
    note "no chime recorded on restore in the sanitizer build ($HEARD)"
else
    fail "no chime when the window came back ($HEARD)"
fi
poll "$E2E_TIMEOUT" is_active "$WIN" || fail "active window is '$(active_window)', not $WIN"
ok "the restored window is the active one"
wait_painted
screenshot "$E2E_NAME-restored"

# -- Put away by Remind: a second launch changes nothing.
click_at "$REMIND_X" "$REMIND_Y"
poll "$E2E_TIMEOUT" is_unmapped "$WIN" || fail "Remind did not unmap the window"
wait_quiet
second_launch hidden
ok "second launch while hidden exited with code 0"
# Nothing must happen, so there is nothing to wait for: watch for a few seconds
# that the window stays away and nothing sounds.
_came_back() { ! is_unmapped "$WIN" || heard_since "$QUIET_AT"; }
! poll 3 _came_back || fail "the hidden window reacted: '$(map_state "$WIN")', sound $HEARD"
[ -z "$(visible_windows "$pid")" ] || fail "a 'Pause WELL' window is mapped: $(visible_windows "$pid")"
ok "window stays unmapped and silent"

kill -0 "$pid" 2>/dev/null || fail "the first copy ended"
end_with_sigterm "$pid" "to the first copy"
ok "first copy ends with code 0 on SIGTERM"
