#!/usr/bin/env bash
# Where the window sits: in the primary screen's bottom-right corner (20 px from
# the right, 40 px from the bottom), moved up or left only as far as it must be to
# stay clear of the space panels reserve; and placed again while it is shown when
# the screen changes size or a panel comes or goes, without the chime (it was not
# shown anew, only moved).
#
# Xvfb cannot change its size: on such a display the test starts a display of its
# own that can (Xvnc, with the same window manager); the sound still goes to the
# session's sink. The panels are tint2, with a configuration of the test's own.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
# Run alone, the test's own session is one whose screen can change size.
export PAUSEWELL_TEST_X=${PAUSEWELL_TEST_X:-xvnc}
e2e_init "$@"
require_chime
command -v tint2 >/dev/null || fail "tint2 is not installed (the panel of the panel cases)"

# The corner rule on a W x H screen: "X Y" of the window's top-left corner.
corner() { echo "$(($1 - MAIN_W - 20)) $(($2 - MAIN_H - 40))"; }

# --- The display

screen_size() { xdpyinfo 2>/dev/null | awk '/dimensions:/ {print $2; exit}'; }

# The display can change size when its output offers both sizes the test uses;
# OUTPUT is that output.
can_resize() {
    OUTPUT=$(xrandr 2>/dev/null | awk '/ connected/ {print $1; exit}')
    [ -n "$OUTPUT" ] || return 1
    local modes
    modes=$(xrandr 2>/dev/null | awk -v out="$OUTPUT" '
        $1 == out {mine = 1; next} /^[^ ]/ {mine = 0} mine {print $1}')
    grep -qx 1024x768 <<<"$modes" && grep -qx 1280x1024 <<<"$modes"
}

# The window manager that runs here, by the name the headless session knows it by.
session_wm() {
    if [ -n "${HEADLESS_WM:-}" ] || [ -n "${PAUSEWELL_TEST_WM:-}" ]; then
        echo "${HEADLESS_WM:-$PAUSEWELL_TEST_WM}"
        return
    fi
    local check name
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -o '0x[0-9a-fA-F]*' | head -n 1)
    name=$(xprop -id "${check:-0}" _NET_WM_NAME 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p' | tr '[:upper:]' '[:lower:]')
    case "$name" in
    *marco*) echo marco ;;
    *metacity*) echo metacity ;;
    *kwin*) echo kwin_x11 ;;
    *mutter* | *gnome*) echo mutter ;;
    *xfwm*) echo xfwm4 ;;
    *fluxbox*) echo fluxbox ;;
    *icewm*) echo icewm ;;
    i3) echo i3 ;;
    *) echo openbox ;;
    esac
}

# Moves the test to a display whose size can change, unless this one can: an
# Xvnc of its own with the same window manager. The sound sink stays the
# session's (PULSE_SERVER is exported); both processes end with the test.
use_resizable_display() {
    if can_resize; then
        ORIGINAL_SIZE=$(screen_size)
        return 0
    fi
    local wm
    wm=$(session_wm)
    note "display $DISPLAY cannot change its size: starting an Xvnc one with $wm"
    # shellcheck source=scripts/headless-session.sh
    source "$E2E_REPO_DIR/scripts/headless-session.sh"
    # The session's own bookkeeping is left as it was: it stops its own display.
    local dir=${HEADLESS_DIR-} xpid=${HEADLESS_X_PID-} wmpid=${HEADLESS_WM_PID-}
    local x=${HEADLESS_X-} name=${HEADLESS_WM-}
    local display=$DISPLAY attempt started=0
    HEADLESS_DIR="$E2E_DIR/display"
    mkdir -p "$HEADLESS_DIR"
    for attempt in 1 2 3; do
        HEADLESS_X_PID='' HEADLESS_WM_PID=''
        if PAUSEWELL_TEST_X=xvnc PAUSEWELL_TEST_WM=$wm start_display_and_window_manager; then
            started=1
        fi
        # The window manager first: it should not see its display go away under it.
        [ -n "$HEADLESS_WM_PID" ] && E2E_PIDS+=("$HEADLESS_WM_PID")
        [ -n "$HEADLESS_X_PID" ] && E2E_PIDS+=("$HEADLESS_X_PID")
        [ "$started" = 1 ] && break
        note "the Xvnc display did not start (attempt $attempt)"
        export DISPLAY=$display
    done
    HEADLESS_DIR=$dir HEADLESS_X_PID=$xpid HEADLESS_WM_PID=$wmpid HEADLESS_X=$x HEADLESS_WM=$name
    [ "$started" = 1 ] || fail "could not start an Xvnc display with $wm"
    can_resize || fail "the Xvnc display $DISPLAY cannot change its size either: $(xrandr 2>&1 | head -n 3)"
    ORIGINAL_SIZE=''
}

# The first four numbers of _NET_WORKAREA (desktop 0): "X Y W H". A window
# manager that has never had a panel may not set it (icewm): the whole screen.
work_area() {
    local area
    area=$(xprop -root _NET_WORKAREA 2>/dev/null | sed -n 's/^[^=]*= //p' | awk -F', *' '{print $1, $2, $3, $4}')
    if [ -n "$area" ]; then echo "$area"; else echo "0 0 $(screen_size | tr x ' ')"; fi
}

_work_area_is() { [ "$(work_area)" = "$1" ]; }

wait_work_area() {
    poll "$E2E_TIMEOUT" _work_area_is "$1" ||
        fail "$2: the work area stayed '$(work_area)', expected '$1'"
}

_screen_is() { [ "$(screen_size)" = "$1" ]; }

_screen_taken() { _screen_is "$1" && _work_area_is "0 0 ${1/x/ }"; }

# Asks for the size once and gives the display and the window manager a few
# seconds to take it.
_screen_set() {
    xrandr --output "$OUTPUT" --mode "$1" >"$E2E_DIR/xrandr.log" 2>&1 && poll 3 _screen_taken "$1"
}

# set_screen W H: the display takes that size and the window manager has seen it
# (the work area, there being no panel, is the whole screen). The output's mode
# is set (RandR 1.2): mutter lets `xrandr -s` pass without effect, and now and
# then, right after a window went away, it drops a mode change that xrandr
# reported done: the change is asked for again.
set_screen() {
    local w=$1 h=$2
    poll "$E2E_TIMEOUT" _screen_set "${w}x$h" ||
        fail "screen ${w}x$h asked for: it is $(screen_size) with the work area '$(work_area)'" \
            "(does the window manager keep a strip of its own?) $(cat "$E2E_DIR/xrandr.log")"
    SCREEN_W=$w SCREEN_H=$h
}

# Back to the size the shared display had, whatever way the test ends.
placement_exit() {
    local status=$?
    if [ -n "${ORIGINAL_SIZE:-}" ] && [ "$(screen_size)" != "$ORIGINAL_SIZE" ]; then
        xrandr --output "$OUTPUT" --mode "$ORIGINAL_SIZE" >/dev/null 2>&1
    fi
    (exit "$status")
    e2e_cleanup
}

# --- The window

# The window is at X Y with its size, and wholly inside the work area.
_placed_at() {
    GEOMETRY=$(window_geometry "$WIN")
    [ "$GEOMETRY" = "$1 $2 $MAIN_W $MAIN_H" ] || return 1
    local ax ay aw ah
    read -r ax ay aw ah <<<"$(work_area)"
    (($1 >= ax && $2 >= ay && $1 + MAIN_W <= ax + aw && $2 + MAIN_H <= ay + ah))
}

# expect_at X Y WHAT: the window comes (or stays) there, shown.
expect_at() {
    poll "$E2E_TIMEOUT" _placed_at "$1" "$2" ||
        fail "$3: window at x y w h = '$GEOMETRY', expected '$1 $2 $MAIN_W $MAIN_H' inside the work area '$(work_area)'"
    is_on_screen "$WIN" || fail "$3: the window is no longer shown (map state $(map_state "$WIN"))"
}

# The window's frame and body on the screen at X Y, all four corners: it is
# whole on the screen, not cut off by its edge. The screenshot is taken without
# import's bell, which mutter turns into a sound on the sink.
_whole_at() {
    SHOT="$E2E_SHOTS/$3.png"
    import -silent -window root "$SHOT" 2>/dev/null || return 1
    local corner_px got cx cy
    for corner_px in "1 1" "447 1" "1 248" "447 248"; do
        read -r cx cy <<<"$corner_px"
        got=$(pixel "$SHOT" $(($1 + cx)) $(($2 + cy)))
        [ "$got" = "104 104 104" ] || return 1
    done
    [ "$(pixel "$SHOT" $(($1 + 440)) $(($2 + 100)))" = "255 255 255" ]
}

_has_window() { [ -n "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null)" ]; }

# After the screen shrinks with a window on it, mutter (on Xvnc) goes on drawing
# the screen for its old height until some window comes or goes, whatever the
# window's program does: a throwaway xterm makes it draw the screen anew before
# the screenshot. Elsewhere it changes nothing.
redraw_screen() {
    xterm -geometry 20x2+0+0 -e sleep 600 >/dev/null 2>&1 &
    local pid=$!
    E2E_PIDS+=("$pid")
    poll "$E2E_TIMEOUT" _has_window "$pid" || fail "the throwaway xterm never came on screen"
    kill -TERM "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    forget_pid "$pid"
}

expect_whole_at() {
    poll "$E2E_TIMEOUT" _whole_at "$1" "$2" "$3" || fail "the window's frame is not all on screen at ($1,$2); see $SHOT"
}

# await_start_chime FROM: the start-up chime, heard after byte FROM of the
# recording, has ended; QUIET_AT is set, and anything heard after it is new.
_chimed_after() { heard_since "$1"; }
await_start_chime() {
    poll "$E2E_TIMEOUT" _chimed_after "$1" || fail "no start-up chime heard (RMS/max $HEARD)"
    wait_quiet
}

# expect_silence WHAT: two seconds more of sound hold no chime since QUIET_AT (a
# chime for a move would have begun by then).
expect_silence() {
    wait_recorded $(($(recorded_bytes) + 2 * REC_BYTES_PER_S))
    heard_since "$QUIET_AT" && fail "$1: a chime was heard (RMS/max $HEARD)"
}

recorded_frames() { echo $(($(recorded_bytes) / 4 * 4)); }

start_shown() {
    start_program "$E2E_BIN" "$1"
    wait_for_main_window "$PROGRAM_PID"
}

stop_program() {
    kill -TERM "$PROGRAM_PID"
    wait_exit "$PROGRAM_PID"
    [ "$EXIT_RC" -eq 0 ] || fail "$1: SIGTERM ended it with code $EXIT_RC"
}

# --- Panels

forget_pid() {
    local keep=() p
    for p in "${E2E_PIDS[@]}"; do [ "$p" = "$1" ] || keep+=("$p"); done
    E2E_PIDS=("${keep[@]}")
}

# start_panel EDGE SIZE: a tint2 panel along EDGE (bottom or right) as wide as the
# screen and SIZE px thick, reserving that much; returns once the window manager
# has taken the space off the work area.
start_panel() {
    local edge=$1 size=$2 position area rc="$E2E_DIR/tint2-$1-$2.rc"
    case "$edge" in
    bottom)
        position="bottom center horizontal"
        area="0 0 $SCREEN_W $((SCREEN_H - size))"
        ;;
    right)
        position="center right vertical"
        area="0 0 $((SCREEN_W - size)) $SCREEN_H"
        ;;
    *) fail "no panel edge '$edge'" ;;
    esac
    # A clock only: no task bar, no tray, nothing that acts on other windows. Blue,
    # so the screenshots show where it is.
    printf '%s\n' "rounded = 0" "border_width = 0" "background_color = #3050a0 100" \
        "panel_background_id = 1" "panel_items = C" "time1_format = %H" \
        "panel_size = 100% $size" "panel_position = $position" "panel_layer = bottom" \
        "panel_dock = 0" "wm_menu = 0" "autohide = 0" "strut_policy = follow_size" >"$rc"
    tint2 -c "$rc" >"$E2E_DIR/tint2.log" 2>&1 &
    PANEL_PID=$!
    E2E_PIDS+=("$PANEL_PID")
    wait_work_area "$area" "$size px $edge panel"
}

stop_panel() {
    [ -n "${PANEL_PID:-}" ] || return 0
    # The panel gives its space back before it ends: icewm keeps the space of a
    # panel window that is merely destroyed.
    local w
    for w in $(xdotool search --pid "$PANEL_PID" 2>/dev/null); do
        xprop -id "$w" -remove _NET_WM_STRUT_PARTIAL 2>/dev/null
        xprop -id "$w" -remove _NET_WM_STRUT 2>/dev/null
    done
    kill -TERM "$PANEL_PID" 2>/dev/null
    wait "$PANEL_PID" 2>/dev/null
    forget_pid "$PANEL_PID"
    PANEL_PID=''
    wait_work_area "0 0 $SCREEN_W $SCREEN_H" "panel gone"
}

use_resizable_display
trap placement_exit EXIT
note "display $DISPLAY, window manager $(session_wm)"

set_screen 1024 768
record_start placement
wait_recorded $((REC_BYTES_PER_S / 4))

# --- Panels, on the 1024x768 screen: where the window comes up with the panel
# there, and where it goes while shown when the panel goes away and comes back.
# FRAME, when not 0, is a frame's top edge reported for the borderless window
# once it is up, as fluxbox does for a moment while it takes a window over: the
# window itself still goes to the same places, not that much lower at each move.
read -r FREE_X FREE_Y <<<"$(corner 1024 768)"
# name          edge  size  x  y  frame
panel_cases=(
    "no-panel          none   0  555 478 0"
    "bottom-48px       bottom 48 555 470 0"
    "bottom-30px       bottom 30 555 478 0"
    "right-48px        right  48 527 478 0"
    "bottom-48px-frame bottom 48 555 470 18"
)
for case in "${panel_cases[@]}"; do
    read -r name edge size x y frame <<<"$case"
    [ "$edge" = none ] || start_panel "$edge" "$size"
    from=$(recorded_frames)
    start_shown "$name"
    expect_at "$x" "$y" "[$name] at start"
    expect_whole_at "$x" "$y" "$E2E_NAME-$name"
    ok "[$name] comes up at ($x,$y) (work area '$(work_area)')"
    if [ "$frame" != 0 ]; then
        xprop -id "$WIN" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "0,0,$frame,0" ||
            fail "[$name] could not set the window's frame extents"
    fi
    if [ "$edge" != none ]; then
        await_start_chime "$from"
        stop_panel
        expect_at "$FREE_X" "$FREE_Y" "[$name] after the panel went away"
        ok "[$name] panel gone while shown: back at ($FREE_X,$FREE_Y)"
        start_panel "$edge" "$size"
        expect_at "$x" "$y" "[$name] after the panel came while shown"
        expect_silence "[$name] moved as the panel went and came"
        ok "[$name] panel back while shown: at ($x,$y) again; no chime for either move"
        stop_panel
    fi
    stop_program "$name"
done

# --- Screen size: the window is placed again, shown all along and without the chime.
set_screen 1280 1024
read -r x y <<<"$(corner 1280 1024)"
from=$(recorded_frames)
start_shown resize
expect_at "$x" "$y" "at start on 1280x1024"
ok "1280x1024: comes up at ($x,$y)"
await_start_chime "$from"
# Smaller, then back.
resize_cases=("1024 768" "1280 1024")
for case in "${resize_cases[@]}"; do
    read -r w h <<<"$case"
    read -r x y <<<"$(corner "$w" "$h")"
    set_screen "$w" "$h"
    expect_at "$x" "$y" "screen changed to ${w}x$h"
    expect_silence "screen changed to ${w}x$h"
    redraw_screen
    expect_whole_at "$x" "$y" "$E2E_NAME-${w}x$h"
    ok "screen ${w}x$h while shown: placed again at ($x,$y), whole on screen ($SHOT), no chime"
done
record_stop
stop_program resize
