# shellcheck shell=bash
# Sourced by the test scripts: a private X display with a real window manager and
# a null audio sink, so windows are managed and sound really plays (and can be
# recorded from nullsink.monitor). Call start_headless_session; stop is automatic.
#
# PAUSEWELL_TEST_WM chooses the window manager: openbox (the default), mutter
# (GNOME's, in its X11 mode), xfwm4 or i3. HEADLESS_WM says which one runs.

start_headless_session() {
    HEADLESS_DIR=$(mktemp -d /tmp/pausewell-session.XXXXXX)
    chmod 700 "$HEADLESS_DIR"

    # A display and its window manager; a busy machine can lose one of them while
    # they start, so a failed start is tried afresh (a new display) twice more.
    local attempt
    for attempt in 1 2 3; do
        start_display_and_window_manager && break
        [ "$attempt" = 3 ] && return 1
        echo "headless session: starting again" >&2
        if [ -n "${HEADLESS_WM_PID:-}" ]; then kill "$HEADLESS_WM_PID" 2>/dev/null || true; fi
        if [ -n "${HEADLESS_XVFB_PID:-}" ]; then kill "$HEADLESS_XVFB_PID" 2>/dev/null || true; fi
        wait 2>/dev/null
    done

    export XDG_RUNTIME_DIR="$HEADLESS_DIR/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    export PULSE_RUNTIME_PATH="$XDG_RUNTIME_DIR/pulse"
    # Clients find the server here even when a test gives the program its own runtime folder.
    export PULSE_SERVER="unix:$PULSE_RUNTIME_PATH/native"
    pulseaudio -n --daemonize=yes --exit-idle-time=-1 --use-pid-file=yes \
        -L module-native-protocol-unix -L "module-null-sink sink_name=nullsink" \
        -L module-always-sink >"$HEADLESS_DIR/pulse.log" 2>&1
    for _ in $(seq 1 100); do
        pactl info >/dev/null 2>&1 && break
        sleep 0.1
    done
    pactl info >/dev/null 2>&1 || { echo "pulseaudio did not start" >&2; cat "$HEADLESS_DIR/pulse.log" >&2; return 1; }
    pactl set-default-sink nullsink >/dev/null 2>&1 || true
    trap stop_headless_session EXIT
}

start_display_and_window_manager() {
    # Xvfb takes the first free display number itself and writes it to the file,
    # so sessions started at the same moment never share one.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp \
        3>"$HEADLESS_DIR/display" >"$HEADLESS_DIR/xvfb.log" 2>&1 &
    HEADLESS_XVFB_PID=$!
    unset WAYLAND_DISPLAY
    local display=
    for _ in $(seq 1 100); do
        display=$(head -n 1 "$HEADLESS_DIR/display" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.1
    done
    if [ -z "$display" ] || ! DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
        echo "Xvfb did not start" >&2
        cat "$HEADLESS_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$display"

    start_window_manager
}

# Starts $PAUSEWELL_TEST_WM on $DISPLAY and waits until it manages the screen
# (it has set _NET_SUPPORTING_WM_CHECK on the root).
start_window_manager() {
    HEADLESS_WM=${PAUSEWELL_TEST_WM:-openbox}
    local log="$HEADLESS_DIR/$HEADLESS_WM.log"
    case "$HEADLESS_WM" in
    openbox) openbox --sm-disable >"$log" 2>&1 & ;;
    # No session bus here: mutter warns about the services it cannot reach and runs.
    mutter) mutter --x11 --replace --sm-disable >"$log" 2>&1 & ;;
    # xfwm4 reads its settings over D-Bus (xfconfd): it gets a session bus of its own.
    xfwm4) NO_AT_BRIDGE=1 dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 & ;;
    i3)
        # Floating, as a panel like ours is on a tiling desktop; no bar, no wizard.
        printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' \
            'for_window [class=".*"] floating enable' >"$HEADLESS_DIR/i3.config"
        i3 -c "$HEADLESS_DIR/i3.config" >"$log" 2>&1 &
        ;;
    *)
        echo "PAUSEWELL_TEST_WM=$HEADLESS_WM: not one of openbox, mutter, xfwm4, i3" >&2
        return 1
        ;;
    esac
    HEADLESS_WM_PID=$!
    for _ in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        kill -0 "$HEADLESS_WM_PID" 2>/dev/null || break
        sleep 0.1
    done
    echo "$HEADLESS_WM did not start" >&2
    cat "$log" >&2
    return 1
}

stop_headless_session() {
    pulseaudio --kill >/dev/null 2>&1 || true
    if [ -n "${HEADLESS_WM_PID:-}" ]; then kill "$HEADLESS_WM_PID" 2>/dev/null || true; fi
    if [ -n "${HEADLESS_XVFB_PID:-}" ]; then kill "$HEADLESS_XVFB_PID" 2>/dev/null || true; fi
    wait 2>/dev/null
    [ -n "${HEADLESS_DIR:-}" ] && rm -rf "$HEADLESS_DIR"
    HEADLESS_WM_PID='' HEADLESS_XVFB_PID='' HEADLESS_DIR=''
}
