#!/usr/bin/env bash
# What a click, or a stray key, does in the hourly reminder's pause: the window is
# back in the corner with its chime, its buttons work, and the routine is due when
# the pause ends.
#   remind: Remind puts the window away until the next hour, and nothing runs
#           behind it: no routine, no media file open, no media thread.
#   space:  the next hour, a Space sent to the window does nothing although Remind
#           was the last button clicked (the focus is back on the covered Play
#           button), so the routine starts when the pause ends and runs.
#   start:  Start runs the routine at once, and once: the pause's end does not
#           start it again.
#   exit:   Exit ends the program with code 0.
# When a routine ends the window goes away and no media file or thread is left.
#
# Each run starts the program, puts the start-up window away with Remind (which
# leaves the focus inside the window on Remind) and acts in the pause of the
# hours that follow. A routine leaves the window without buttons, so a case that
# needs them after one gets a run of its own.
#
# The program is the build with an "hour" of 45 s, a 6 s pause (time to act in
# it, and far from "at once") and 4 s positions: pausewell-hourly.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime

# As tests/CMakeLists.txt builds pausewell-hourly.
POSITIONS=6 POSITION_MS=4000 PAUSE_MS=6000 PERIOD_MS=45000
[[ "$(basename "$E2E_BIN")" == pausewell-hourly* ]] ||
    fail "$E2E_BIN: this test needs the pausewell-hourly build (a 45 s hour, a 6 s pause)"
# Runs of hours; each word is what is done in that hour's pause.
RUNS=("remind space" "start" "exit")
# How long Remind's window must stay away and idle: the routine would have begun
# 6 s after the window came up and played well into this.
PUT_AWAY_S=30
# Closing a video takes a fraction of a second; a last video left playing runs on
# for 19 s or more (the videos last 23-25 s, a position 4 s).
MEDIA_CLOSE_S=8

MEDIA_DIR=$(cd "$(dirname "$E2E_BIN")/Stretch" && pwd -P)

# The files of the media folder PID holds open, by name.
open_media() {
    local fd target
    for fd in /proc/"$1"/fd/*; do
        target=$(readlink "$fd" 2>/dev/null) || continue
        [[ "$target" == "$MEDIA_DIR"/* ]] && echo "${target#"$MEDIA_DIR"/}"
    done
    return 0
}

# An item that plays has threads of its own: the player's "media pipeline", and
# GStreamer's streaming threads, named after the element and pad they serve
# ("typefind:sink", "wavparse0:sink", "aqueue:src" for the chime;
# "mpegpsdemux0:si", "multiqueue0:src", "vqueue:src" for a video), and while
# sound plays PulseAudio's "threaded-ml" (opened by the player's "sound server"
# thread). An idle program has none of them: only Qt's ("QXcbEventQueue",
# "QDBusConnection").
media_threads() {
    local comm name
    for comm in /proc/"$1"/task/*/comm; do
        { read -r name <"$comm"; } 2>/dev/null || continue
        case $name in *:* | "media pipeline" | "sound server" | threaded-ml) echo "$name" ;; esac
    done
    return 0
}

media_idle() { [ -z "$(open_media "$1")$(media_threads "$1")" ]; }
media_report() { echo "open: $(open_media "$1" | tr '\n' ' ')threads: $(media_threads "$1" | tr '\n' ' ')"; }

# Clicks without xdotool's --sync, which can wait for seconds while the window
# manager is busy (XTEST requests are carried out in order anyway), then takes the
# pointer off the window so no button is left hovered.
click_now() { xdotool mousemove "$1" "$2" click 1 mousemove 10 10 || fail "xdotool could not click at $1,$2"; }

# A grab of the window as it is now, in $NOW; false when it shows no white body
# (out of sight, or grabbed mid-repaint).
NOW="$E2E_DIR/now.png"
grab_now() { grab_window "$NOW" && [ "$(pixel "$NOW" 440 100)" = "255 255 255" ]; }
start_face() { count_pixels "$NOW" 22 214 54 18 "r==g && g==b && r>=225 && r<=250"; }
counter_sig() { signature "$NOW" "$COUNTER_WX" "$COUNTER_WY" "$COUNTER_W" "$COUNTER_H"; }

# None of the program's windows is mapped: put away.
window_away() { [ -z "$(visible_windows "$PID")" ]; }

# The window has gone away, or shows a routine (its counter changed): whichever
# comes first tells what an action in the pause did.
routine_or_gone() { window_away || { grab_now && [ "$(counter_sig)" != "$ROUTINE_IDLE_SIG" ]; }; }

# The hour's reminder is up: the window is on screen in the corner, WIN names it
# (each hour shows a new native window), or the program has ended, which the
# caller reports.
_reminder_up() { process_ended "$PID" || { window_on_screen "$PID" && at_corner "$WIN"; }; }

# Waits for the next hour's window and for its idle layout, in which the hour's
# action is taken; SHOWN_MS is when the window was seen, ROUTINE_IDLE_SIG its counter.
await_hour() {
    local hour=$1
    poll $((PERIOD_MS / 1000 + E2E_TIMEOUT)) _reminder_up || fail "[$hour] the window did not come back within an hour and ${E2E_TIMEOUT}s"
    process_ended "$PID" && fail "[$hour] the program ended while put away"
    SHOWN_MS=$(now_ms)
    poll "$E2E_TIMEOUT" grab_now || fail "[$hour] the reminder's window never showed its white body"
    [ "$(start_face)" -ge 200 ] || {
        cp "$NOW" "$E2E_SHOTS/$E2E_NAME-$hour-late.png"
        fail "[$hour] the window came up without its Start button: the pause was over before it could be used; see $E2E_SHOTS/$E2E_NAME-$hour-late.png"
    }
    ROUTINE_IDLE_SIG=$(counter_sig)
    note "[$hour] the reminder is up in the corner, buttons showing"
}

# watch_routine HOUR: samples the window until it goes away (the routine's end).
# RUN_SIGS/RUN_COUNTS: the counter's values in the order shown, with how many
# samples each showing had; FIRST_MS: when a routine was first seen.
watch_routine() {
    local hour=$1 sig last=''
    local until=$(($(now_ms) + (PAUSE_MS + POSITIONS * POSITION_MS) + 3 * E2E_TIMEOUT * 1000))
    RUN_SIGS=() RUN_COUNTS=() FIRST_MS='' END_MS=''
    while [ "$(now_ms)" -lt "$until" ]; do
        if window_away; then
            END_MS=$(now_ms)
            return 0
        fi
        grab_now || continue
        sig=$(counter_sig)
        [ "$sig" = "$ROUTINE_IDLE_SIG" ] && continue # not started yet
        if [ -z "$FIRST_MS" ]; then
            FIRST_MS=$(now_ms)
            cp "$NOW" "$E2E_SHOTS/$E2E_NAME-$hour-routine.png"
            check_routine_layout "$NOW"
        fi
        if [ "$sig" = "$last" ]; then
            RUN_COUNTS[-1]=$((RUN_COUNTS[-1] + 1))
        else
            RUN_SIGS+=("$sig") RUN_COUNTS+=(1)
            last=$sig
        fi
    done
    fail "[$hour] the window is still '$(map_state "$WIN")' long after a routine's time"
}

# The routine just watched, begun after SINCE_MS, ran once: six counter values,
# each seen in more than one sample (a single one is a torn grab), one after the
# other, none of them again, and not over before six positions' time (a second
# start can also show as a position cut short).
check_one_routine() {
    local hour=$1 since=$2 i sig order=() shown=()
    declare -A number=()
    for i in "${!RUN_SIGS[@]}"; do
        [ "${RUN_COUNTS[$i]}" -ge 2 ] || continue
        sig=${RUN_SIGS[$i]}
        [ -n "${number[$sig]:-}" ] || number[$sig]=$((${#number[@]} + 1))
        [ "${#order[@]}" -gt 0 ] && [ "${order[-1]}" = "$sig" ] && continue
        order+=("$sig") shown+=("${number[$sig]}")
    done
    if [ "${#order[@]}" -ne "$POSITIONS" ] || [ "${#number[@]}" -ne "$POSITIONS" ]; then
        fail "[$hour] the counter showed ${shown[*]:-nothing} (each number a different value, in order of first showing), not $POSITIONS values once each"
    fi
    # Measured from before the routine began to after it ended: a slow machine
    # only makes it longer.
    local lasted=$((END_MS - since))
    [ "$lasted" -ge $((POSITIONS * POSITION_MS - 500)) ] ||
        fail "[$hour] the routine was over ${lasted} ms after it was asked for, before $POSITIONS positions of $POSITION_MS ms"
    ok "[$hour] one routine: $POSITIONS positions, one after the other, none shown again"
}

# After a routine: the window is away, no media file open, no media thread.
check_routine_end() {
    local hour=$1
    [ -n "$END_MS" ] || fail "[$hour] the routine's window never went away"
    poll "$MEDIA_CLOSE_S" media_idle "$PID" ||
        fail "[$hour] ${MEDIA_CLOSE_S}s after the routine the media is still busy: $(media_report "$PID")"
    process_ended "$PID" && fail "[$hour] the program ended with the routine"
    ok "[$hour] after the routine: window away, no media file open, no media thread"
}

hour_remind() {
    click_now "$REMIND_X" "$REMIND_Y"
    # Away before the pause is over, or the routine shows: which came first?
    poll "$E2E_TIMEOUT" routine_or_gone || fail "[remind] Remind in the pause left the window '$(map_state "$WIN")'"
    window_away || fail "[remind] Remind in the pause did not put the window away: the routine began in it"
    ok "[remind] Remind in the pause put the window away"

    # Only the chime may still sound, and once it has ended nothing may start.
    local until=$(($(now_ms) + PUT_AWAY_S * 1000)) files others chime_over=0
    while [ "$(now_ms)" -lt "$until" ]; do
        window_away || fail "[remind] the window came back after Remind: $(visible_windows "$PID" | tr '\n' ' ')"
        process_ended "$PID" && fail "[remind] the program ended after Remind"
        files=$(open_media "$PID")
        others=$(grep -vx tada.wav <<<"$files")
        [ -z "$others" ] || fail "[remind] behind the window put away, media was opened: $(media_report "$PID")"
        if [ "$chime_over" = 0 ]; then
            media_idle "$PID" && chime_over=1
        else
            media_idle "$PID" || fail "[remind] behind the window put away, media started again: $(media_report "$PID")"
        fi
        sleep 0.2
    done
    [ "$chime_over" = 1 ] || fail "[remind] ${PUT_AWAY_S}s after Remind the chime's media is still there: $(media_report "$PID")"
    ok "[remind] for ${PUT_AWAY_S}s after: window away, no routine, no media file or thread after the chime, program running"
}

hour_space() {
    local since
    since=$(now_ms)
    # Sent to the window whatever the window manager did with the keyboard focus.
    xdotool key --window "$WIN" space || fail "[space] xdotool could not send Space"
    poll $((PAUSE_MS / 1000 + E2E_TIMEOUT)) routine_or_gone || fail "[space] no routine after the pause, window '$(map_state "$WIN")'"
    window_away && fail "[space] Space in the pause put the window away (it pressed Remind)"
    ok "[space] Space in the pause changed nothing: the routine began in the window"
    watch_routine space
    check_one_routine space "$since"
    check_routine_end space
}

hour_start() {
    local since
    since=$(now_ms)
    click_now "$START_X" "$START_Y"
    watch_routine start
    [ -n "$FIRST_MS" ] || fail "[start] Start in the pause: no routine was ever seen"
    # Seen from the window's appearance: the pause begins as the window comes up
    # and ends 6 s later; half of that tells "at once" from "when the pause ended".
    local after=$((FIRST_MS - SHOWN_MS))
    [ "$after" -lt $((PAUSE_MS / 2)) ] ||
        fail "[start] the routine was first seen ${after} ms after the window came up: not at the click, but when the pause ended"
    ok "[start] Start in the pause started the routine at once (seen ${after} ms after the window came up)"
    check_one_routine start "$since"
    check_routine_end start
}

hour_exit() {
    click_now "$EXIT_X" "$EXIT_Y"
    wait_exit "$PID"
    [ "$EXIT_RC" -eq 0 ] || fail "[exit] Exit in the pause ended the program with code $EXIT_RC"
    ok "[exit] Exit in the pause ends the program with code 0"
}

# A run's own exit ends its program, and shows its output when the run failed.
end_run() {
    local status=$?
    if ! process_ended "$PID"; then
        kill -TERM "$PID" 2>/dev/null
        poll 5 process_ended "$PID" || kill -KILL "$PID" 2>/dev/null
    fi
    wait "$PID" 2>/dev/null
    if [ "$status" -ne 0 ] && [ -s "$RUN_LOG" ]; then
        echo "---- $(basename "$RUN_LOG")" >&2
        tail -n 20 "$RUN_LOG" >&2
    fi
}

# One run, in a subshell of its own so that a failing run still leaves the others
# to run: its own exit ends its program.
run() {
    local hours=$1
    RUN_LOG="$E2E_DIR/program-${hours// /-}.log"
    "$E2E_BIN" >"$RUN_LOG" 2>&1 &
    PID=$!
    trap end_run EXIT
    wait_for_main_window "$PID"
    wait_painted
    click_now "$REMIND_X" "$REMIND_Y"
    poll "$E2E_TIMEOUT" window_away || fail "[$hours] Remind at start-up did not put the window away"
    note "run '$hours': started, put away with Remind"

    local hour
    for hour in $hours; do
        await_hour "$hour"
        "hour_$hour"
    done
    [ "$hour" = exit ] && return 0
    kill -TERM "$PID"
    wait_exit "$PID"
    [ "$EXIT_RC" -eq 0 ] || fail "[$hours] SIGTERM ended it with code $EXIT_RC"
}

note "window manager: ${HEADLESS_WM:-as the session has it}"
failed=()
for hours in "${RUNS[@]}"; do
    (run "$hours") || failed+=("'$hours'")
done
[ "${#failed[@]}" -eq 0 ] || fail "failed runs: ${failed[*]}"
ok "every run passed"
