#!/usr/bin/env bash
# Every way the session ends the program ends it cleanly with code 0 (not by a
# signal's default action, which a shell reports as 128+n), promptly and whatever
# it is doing: in each state of the table below a termination signal (SIGTERM at
# logoff or shutdown, SIGINT for Ctrl+C, SIGHUP when the terminal or session goes)
# ends it, error boxes included, and no window of it is left on the screen. Last,
# the display itself going away (the end of an X session) ends it with 0 too.
#
# States that need an error box run a private copy of the program whose media
# folder lacks the chime or holds garbage for the videos. The hourly reminder is
# brought forward with the program's clocks running 120 times fast (the hour
# passes in 30 s). The earliest state uses a display of its own that is held
# stopped, so the signal surely comes while Qt is still connecting to it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime
require_faketime
SPEED=120 PERIOD_S=3600

MEDIA="$(dirname "$E2E_BIN")/Stretch"

# make_app NAME MEDIA_FAULT: a copy of the program in its own folder; MEDIA_FAULT is
# "no-chime" (tada.wav missing) or "garbage-videos" (every video is noise).
# Sets APP to the copy's binary.
make_app() {
    local dir="$E2E_DIR/app-$1" f
    mkdir -p "$dir/Stretch"
    cp "$E2E_BIN" "$dir/pausewell"
    cp -r "$MEDIA"/. "$dir/Stretch/"
    case $2 in
    no-chime) rm -f "$dir/Stretch/tada.wav" ;;
    garbage-videos)
        for f in "$dir"/Stretch/*; do
            [ "$(basename "$f")" = tada.wav ] && continue
            head -c 200000 /dev/urandom >"$f"
        done
        ;;
    esac
    APP="$dir/pausewell"
}

# launch NAME BINARY [faketime]: runs it with a runtime folder of its own (so a
# copy left over by a failed case cannot take the next one's launch); PID is set.
launch() {
    local name=$1 bin=$2
    export XDG_RUNTIME_DIR="$E2E_DIR/runtime-$name"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    if [ "${3:-}" = faketime ]; then
        LD_PRELOAD="$FAKETIME_LIB" FAKETIME="+0 x$SPEED" "$bin" >"$E2E_DIR/$name.log" 2>&1 &
        PID=$!
        E2E_PIDS+=("$PID")
    else
        start_program "$bin" "$name"
        PID=$PROGRAM_PID
    fi
}

# The mapped dialogs of PID (error boxes), one per line.
dialogs() {
    local w
    for w in $(visible_windows "$1"); do
        is_dialog "$w" && echo "$w"
    done
}
_dialogs_at_least() { [ "$(dialogs "$1" | wc -l)" -ge "$2" ]; }

_no_dialog() { [ -z "$(dialogs "$1")" ]; }

# Waits for the error box of PID, presses its OK, and waits until it is gone.
close_box() {
    wait_for_dialog "$1"
    xdotool windowactivate --sync "$DIALOG" >/dev/null 2>&1 || true
    xdotool key Return || fail "xdotool could not press Return"
    poll "$E2E_TIMEOUT" _no_dialog "$1" || fail "the error box is still up after Return"
}

# Process $1 runs program $3 and has its handler for signal $2 in place (SigCgt
# in /proc): its main has begun. (Before the exec, the shell's child catches what
# the test's shell traps.) Shell builtins only, so it can be polled without pause.
_catches() {
    local key mask
    [ "/proc/$1/exe" -ef "$3" ] || return 1
    while read -r key mask; do
        [ "$key" = SigCgt: ] && (((16#$mask >> ($2 - 1)) & 1)) && return 0
    done <"/proc/$1/status" 2>/dev/null
    return 1
}

# What a screen does, from its root's point of view: every window that comes on
# screen shows up as a MapNotify. Nothing of the program may come on screen once
# it has been told to end (a window whose showing was interrupted by a box, a
# second box after the first). One recorder per display, named after it.
xev_log() { echo "$E2E_DIR/xev${DISPLAY//[^0-9]/-}.log"; }
_xev_marks() { grep -c '(PAUSEWELL_TEST_MARK)' "$(xev_log)"; }
_set_mark() { xprop -root -f PAUSEWELL_TEST_MARK 32c -set PAUSEWELL_TEST_MARK "$1"; }
_xev_saw_mark() { [ "$(_xev_marks)" -gt "$1" ]; }
_xev_listens() { _set_mark 0 && _xev_saw_mark 0; }

# xev_start: records the current display; returns once the recorder is seen to listen.
xev_start() {
    stdbuf -oL xev -root -event substructure -event property >"$(xev_log)" 2>&1 &
    E2E_PIDS+=("$!")
    poll "$E2E_TIMEOUT" _xev_listens || fail "xev does not see $DISPLAY's root window change"
}

# xev_mark: a property change on the root, waited for in the log; the X server
# orders events, so everything before it is in the log by then. XEV_AT is the
# log's size at that point.
xev_mark() {
    local seen
    seen=$(_xev_marks)
    _set_mark "$seen" || fail "xprop could not mark the root window"
    poll "$E2E_TIMEOUT" _xev_saw_mark "$seen" || fail "xev does not see $DISPLAY's root window change"
    XEV_AT=$(stat -c %s "$(xev_log)")
}

# maps_since OFFSET: how many windows came on the current display since OFFSET.
maps_since() {
    xev_mark
    tail -c +"$(($1 + 1))" "$(xev_log)" | head -c "$((XEV_AT - $1))" | grep -c MapNotify
}

# A display of our own, without a window manager: PRIVATE_DISPLAY, XVFB_PID.
_numbered() { [ -s "$E2E_DIR/private-display" ]; }
private_display() {
    Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp >"$E2E_DIR/private-display" \
        2>"$E2E_DIR/private-xvfb.log" &
    XVFB_PID=$!
    E2E_PIDS+=("$XVFB_PID")
    poll "$E2E_TIMEOUT" _numbered || fail "a private Xvfb did not start: $(cat "$E2E_DIR/private-xvfb.log")"
    PRIVATE_DISPLAY=":$(head -n 1 "$E2E_DIR/private-display")"
}

SHARED_DISPLAY=$DISPLAY
xev_start
private_display
DISPLAY=$PRIVATE_DISPLAY xev_start

# Each state_NAME starts a copy, brings it into the state and sets PID and STATE
# (what was seen, for the report line). RESUME, when set, runs right after the
# signal; the state may switch DISPLAY, which the loop puts back.

state_early_startup() {
    export DISPLAY=$PRIVATE_DISPLAY
    # Held stopped, the display cannot answer Qt's connection: the program stays
    # in Qt's start-up until it is let go, after the signal.
    kill -STOP "$XVFB_PID"
    launch early_startup "$E2E_BIN"
    local deadline=$((SECONDS + E2E_TIMEOUT))
    until _catches "$PID" 15 "$E2E_BIN"; do
        [ "$SECONDS" -lt "$deadline" ] || fail "the program never set up its SIGTERM handler"
    done
    STATE="signalled while Qt was still connecting to its display"
    RESUME="kill -CONT $XVFB_PID"
}

state_idle() {
    launch idle "$E2E_BIN"
    wait_for_main_window "$PID"
    wait_painted
    STATE="window $WIN shown, idle"
}

state_hidden() {
    launch hidden "$E2E_BIN"
    wait_for_main_window "$PID"
    wait_painted
    click_at "$REMIND_X" "$REMIND_Y"
    poll "$E2E_TIMEOUT" is_unmapped "$WIN" || fail "Remind did not unmap the window"
    STATE="window $WIN hidden by Remind"
}

state_routine() {
    launch routine "$E2E_BIN"
    wait_for_main_window "$PID"
    wait_painted
    click_at "$START_X" "$START_Y"
    poll "$E2E_TIMEOUT" routine_on_screen || fail "no routine on screen after Start"
    STATE="routine running in window $WIN"
}

state_startup_box() {
    make_app startup_box no-chime
    launch startup_box "$APP"
    wait_for_dialog "$PID"
    [ -z "$(main_window "$PID")" ] || fail "the main window is mapped under the start-up box"
    STATE="start-up box $DIALOG open (no chime), main loop not started"
}

state_video_box() {
    make_app video_box garbage-videos
    launch video_box "$APP"
    wait_for_main_window "$PID"
    wait_painted
    click_at "$START_X" "$START_Y"
    wait_for_dialog "$PID"
    STATE="video box $DIALOG open in a routine (garbage videos)"
}

state_reminder_box() {
    make_app reminder_box no-chime
    launch reminder_box "$APP" faketime
    close_box "$PID" # the start-up one
    wait_for_main_window "$PID"
    wait_painted
    click_at "$REMIND_X" "$REMIND_Y"
    poll "$E2E_TIMEOUT" is_unmapped "$WIN" || fail "Remind did not unmap the window"
    poll $((PERIOD_S / SPEED + E2E_TIMEOUT)) _found_dialog "$PID" ||
        fail "no reminder box within $((PERIOD_S / SPEED + E2E_TIMEOUT))s of Remind"
    STATE="reminder box $E2E_FOUND open over the hidden window (no chime; a second would follow)"
}

state_nested_boxes() {
    make_app nested_boxes no-chime
    launch nested_boxes "$APP" faketime
    wait_for_dialog "$PID"
    # Left open: the reminder comes within the box's own loop and opens another.
    poll $((PERIOD_S / SPEED + E2E_TIMEOUT)) _dialogs_at_least "$PID" 2 ||
        fail "no second box within $((PERIOD_S / SPEED + E2E_TIMEOUT))s"
    STATE="two boxes open, the reminder's over the start-up one ($(dialogs "$PID" | xargs))"
}

# state and signal; the signals take turns.
CASES=(
    "early_startup TERM"
    "idle INT"
    "hidden HUP"
    "routine TERM"
    "startup_box INT"
    "video_box HUP"
    "reminder_box TERM"
    "nested_boxes INT"
)

for case in "${CASES[@]}"; do
    read -r state sig <<<"$case"
    RESUME=
    "state_$state"
    if [ "$state" = early_startup ]; then
        before=0 # all that display has seen: the program was never to show anything
    else
        xev_mark
        before=$XEV_AT
    fi
    t0=$(now_ms)
    kill -"$sig" "$PID"
    $RESUME
    wait_exit "$PID"
    ms=$(($(now_ms) - t0))
    [ "$EXIT_RC" -eq 0 ] || fail "$state: SIG$sig ended it with code $EXIT_RC ($STATE)"
    [ -z "$(all_visible_windows)" ] || fail "$state: a 'Pause WELL' window is still mapped after SIG$sig"
    maps=$(maps_since "$before")
    [ "$maps" -eq 0 ] || fail "$state: $maps window(s) came on screen after SIG$sig"
    ok "$state + SIG$sig: exit code 0 after $ms ms, nothing shown after the signal and no window left; $STATE"
    export DISPLAY=$SHARED_DISPLAY
done

# The end of an X session without a session manager: the display goes away under
# the program.
export DISPLAY=$PRIVATE_DISPLAY
launch display_gone "$E2E_BIN"
wait_for_main_window "$PID"
kill -TERM "$XVFB_PID"
wait "$XVFB_PID" 2>/dev/null
t0=$(now_ms)
wait_exit "$PID"
[ "$EXIT_RC" -eq 0 ] || fail "display_gone: the display's end ended it with code $EXIT_RC"
ok "display_gone: exit code 0 $(($(now_ms) - t0)) ms after its display $PRIVATE_DISPLAY ended"
