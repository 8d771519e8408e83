#!/usr/bin/env bash
# A sound server that stops answering (held with SIGSTOP, as one that hangs or is
# busy reconnecting a headset) costs the program its sound and nothing else: the
# window maps and paints, a second launch restores it, Remind acts at once, a
# routine shows every position with its video, SIGTERM ends it with code 0, and
# once the server answers again the next chime is heard.
#
# Three moments to stop the server: before the start-up chime, before a routine
# (which then cuts off a chime that cannot start) and in the middle of a video.
# Each case runs one copy of the program through it, and hears its next chime
# from that same copy once the server continues. Run with pausewell-hourly: its
# hour of 45 s brings a put-away window back with a chime.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime

# What the program promises (a click acts within 1 s, SIGTERM ends it within 2 s),
# checked with room for a busy machine and the sanitizers: a program that waits
# for the sound server never gets there at all.
SLACK_S=3
[ -n "${PAUSEWELL_SANITIZED:-}" ] && SLACK_S=8
CLICK_LIMIT_S=$((1 + SLACK_S)) TERM_LIMIT_S=$((2 + SLACK_S)) RESTORE_LIMIT_S=$((2 + SLACK_S))
HOUR_S=45 # the reminder period of pausewell-hourly
POSITIONS=6

# The session's own server: the one whose pid file is in this session's runtime folder.
[ -s "${PULSE_RUNTIME_PATH:-/nonexistent}/pid" ] ||
    fail "needs the test session's PulseAudio (no pid file in PULSE_RUNTIME_PATH)"
SERVER_PID=$(head -n 1 "$PULSE_RUNTIME_PATH/pid")
[ "$(cat "/proc/$SERVER_PID/comm" 2>/dev/null)" = pulseaudio ] ||
    fail "pid $SERVER_PID from $PULSE_RUNTIME_PATH/pid is not a pulseaudio"

server_state() { awk '{print $3}' "/proc/$SERVER_PID/stat" 2>/dev/null; }
_server_stopped() { [ "$(server_state)" = T ]; }
_server_running() { [ "$(server_state)" != T ]; }

stop_server() {
    kill -STOP "$SERVER_PID" || fail "could not stop the sound server ($SERVER_PID)"
    poll "$E2E_TIMEOUT" _server_stopped || fail "the sound server did not stop"
    note "sound server $SERVER_PID stopped"
}

resume_server() {
    kill -CONT "$SERVER_PID" || fail "could not continue the sound server ($SERVER_PID)"
    poll "$E2E_TIMEOUT" _server_running || fail "the sound server did not continue"
    note "sound server $SERVER_PID continued"
}

# Whatever happens, the server answers again before the session is stopped (it
# could not be ended while stopped) or handed to the next test.
_resume_then_clean_up() {
    local status=$?
    kill -CONT "$SERVER_PID" 2>/dev/null
    (exit "$status")
    e2e_cleanup
}
trap _resume_then_clean_up EXIT

# launch CASE: a copy of the program with a runtime folder of its own; PID.
launch() {
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime-$1"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    CASE=$1
    start_program "$E2E_BIN" "$1"
    PID=$PROGRAM_PID
}

# The window maps and its body is painted.
window_painted() {
    wait_for_main_window "$PID"
    wait_painted
    ok "[$CASE] window $WIN mapped and painted"
}

# Iconified, the window comes back when the program is launched again (which
# plays the chime once more, cutting off the one before). RESTORED_MS: how long
# that took.
restored_by_second_launch() {
    xdotool windowminimize "$WIN"
    poll "$E2E_TIMEOUT" is_iconified "$WIN" || fail "[$CASE] could not iconify window $WIN"
    local t0
    t0=$(now_ms)
    start_program "$E2E_BIN" "$CASE-second"
    local second=$PROGRAM_PID
    poll "$E2E_TIMEOUT" process_ended "$second" || fail "[$CASE] the second launch is still running"
    wait "$second"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "[$CASE] the second launch exited with code $rc"
    poll "$RESTORE_LIMIT_S" is_on_screen "$WIN" ||
        fail "[$CASE] a second launch did not restore the iconified window within ${RESTORE_LIMIT_S}s ($(map_state "$WIN"), $(icccm_state "$WIN"))"
    wait_painted
    RESTORED_MS=$(($(now_ms) - t0))
}

# The window keeps answering for SECONDS (one restore after another), well past
# the moment a stop or a change of item waiting for the server would have hung it.
keeps_answering() {
    local until=$(($(now_ms) + $1 * 1000)) n=0 slowest=0
    while :; do
        restored_by_second_launch
        n=$((n + 1))
        [ "$RESTORED_MS" -gt "$slowest" ] && slowest=$RESTORED_MS
        [ "$(now_ms)" -ge "$until" ] && break
    done
    ok "[$CASE] a second launch restored the iconified window, $n times in ${1}s (slowest $slowest ms)"
}

# click_now X Y: clicks there and sets CLICKED_MS to the moment of the click. The
# pointer comes from elsewhere, so the move is seen even when the last click of
# the test was at the same point.
click_now() {
    xdotool mousemove 1 1 || fail "xdotool could not move the pointer"
    xdotool mousemove --sync "$1" "$2" || fail "xdotool could not move to $1,$2"
    CLICKED_MS=$(now_ms)
    xdotool click 1 || fail "xdotool could not click at $1,$2"
}

remind_acts() {
    click_now "$REMIND_X" "$REMIND_Y"
    local t0=$CLICKED_MS
    poll "$CLICK_LIMIT_S" is_unmapped "$WIN" || {
        screenshot "$E2E_NAME-$CASE-remind"
        fail "[$CASE] Remind did not put the window away within ${CLICK_LIMIT_S}s; see $SHOT"
    }
    ok "[$CASE] Remind put the window away after $(($(now_ms) - t0)) ms"
}

sigterm_ends() {
    local t0
    t0=$(now_ms)
    kill -TERM "$PID"
    poll "$TERM_LIMIT_S" process_ended "$PID" ||
        fail "[$CASE] still running ${TERM_LIMIT_S}s after SIGTERM"
    wait "$PID"
    local rc=$?
    [ "$rc" -eq 0 ] || fail "[$CASE] SIGTERM ended it with code $rc"
    ok "[$CASE] SIGTERM ended it with code 0 after $(($(now_ms) - t0)) ms"
}

# The hourly tick shows the put-away window again with its chime: the next chime
# after the server continued must be heard. What the server caught up on first
# (the recording had stopped with it) is let through before listening.
next_chime_heard() {
    wait_recorded $(($(recorded_bytes) + REC_BYTES_PER_S))
    wait_quiet
    E2E_FOUND=
    poll $((HOUR_S + E2E_TIMEOUT)) _found_main "$PID" || fail "[$CASE] the hourly tick did not show the window"
    WIN=$E2E_FOUND
    poll "$E2E_TIMEOUT" heard_since "$QUIET_AT" ||
        fail "[$CASE] no chime heard once the server answered again ($HEARD)"
    ok "[$CASE] the next chime is heard again: RMS/max $HEARD"
}

# The window, hidden, comes back on the hourly tick while the server is still
# stopped: its chime cannot start, the window maps anyway.
tick_shows_window() {
    E2E_FOUND=
    poll $((HOUR_S + E2E_TIMEOUT)) _found_main "$PID" || fail "[$CASE] the hourly tick did not show the window"
    WIN=$E2E_FOUND
    wait_painted
    ok "[$CASE] the hourly tick shows the window, painted"
}

# Watches the routine to its end (the window goes away) and checks that every
# position was on screen with a picture that moves; a watch already begun
# (routine_begin, Start) goes on.
routine_shown() {
    routine_watch $(($(now_ms) + POSITIONS * 4000 + 3 * E2E_TIMEOUT * 1000))
    [ -n "$ROUTINE_END_MS" ] || fail "[$CASE] the routine never ended"
    local seen moving=0 sig report=""
    seen=$(routine_positions)
    [ "$seen" -eq "$POSITIONS" ] ||
        fail "[$CASE] saw $seen positions (counter values ${ROUTINE_SIGS[*]}), expected $POSITIONS"
    for sig in "${ROUTINE_SIGS[@]}"; do
        [ -n "${ROUTINE_MOVED[$sig]:-}" ] && moving=$((moving + 1))
        report+=" ${ROUTINE_MOVED[$sig]:-still}"
    done
    # As in routine.sh: a picture may rest for a moment, two positions prove playback.
    [ "$moving" -ge 2 ] || fail "[$CASE] a moving picture in only $moving positions (changed pixels:$report)"
    kill -0 "$PID" 2>/dev/null || fail "[$CASE] the program ended with the routine"
    ok "[$CASE] all $POSITIONS positions shown, pictures moving in $moving (changed pixels:$report)"
}

start_routine() {
    routine_begin
    click_now "$START_X" "$START_Y"
}

# --- Stopped before the start-up chime.
case_startup() {
    stop_server
    launch startup-chime
    window_painted
    keeps_answering 6
    remind_acts
    resume_server
    next_chime_heard
    # Held again while that chime may still play.
    stop_server
    sigterm_ends
    resume_server
}

# --- Stopped before a routine: the hourly reminder's chime cannot start, and
# Start cuts it off. (Once a routine has run the window shows no buttons, so
# Remind is clicked before.)
case_routine() {
    launch routine
    window_painted
    poll "$E2E_TIMEOUT" heard_since "$QUIET_AT" || fail "[$CASE] no start-up chime ($HEARD)"
    wait_quiet
    stop_server
    keeps_answering 3
    remind_acts
    tick_shows_window
    start_routine
    routine_shown
    resume_server
    next_chime_heard
    stop_server
    sigterm_ends
    resume_server
}

# --- Stopped in the middle of a video. The hourly tick then shows the window
# with a chime that cannot start; once the server answers, that chime is heard.
_second_position() { routine_watch $(($(now_ms) + 500)) && [ "$(routine_positions)" -ge 2 ]; }
case_video() {
    launch video
    window_painted
    poll "$E2E_TIMEOUT" heard_since "$QUIET_AT" || fail "[$CASE] no start-up chime ($HEARD)"
    wait_quiet
    start_routine
    poll "$E2E_TIMEOUT" _second_position || fail "[$CASE] the routine never reached its second position"
    stop_server
    routine_shown
    tick_shows_window
    QUIET_AT=$(($(recorded_bytes) / 4 * 4))
    resume_server
    poll "$E2E_TIMEOUT" heard_since "$QUIET_AT" ||
        fail "[$CASE] the chime that waited for the server was not heard once it answered ($HEARD)"
    ok "[$CASE] the chime that waited for the server is heard once it answers: RMS/max $HEARD"
    stop_server
    sigterm_ends
    resume_server
}

record_start sound
wait_recorded $((REC_BYTES_PER_S / 4))
# PAUSEWELL_SOUND_CASES: some of the cases, by hand.
for case in ${PAUSEWELL_SOUND_CASES:-startup routine video}; do
    QUIET_AT=$(($(recorded_bytes) / 4 * 4))
    "case_$case"
done
