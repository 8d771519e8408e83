# shellcheck shell=bash
# Sourced by the test scripts: a private X display with a real window manager and
# a null audio sink, so windows are managed and sound really plays (and can be
# recorded from nullsink.monitor). Call start_headless_session; stop is automatic.
#
# PAUSEWELL_TEST_WM chooses the window manager: openbox (the default), xfwm4,
# fluxbox, icewm, metacity, marco, kwin_x11, mutter (GNOME's, in its X11 mode) or i3;
# none for a bare display (the benchmarks' start-up figures).
# PAUSEWELL_TEST_X chooses the X server: xvfb (the default) or xvnc, whose screen
# `xrandr -s` resizes. Both start at 1024x768, 96 dpi. HEADLESS_WM and HEADLESS_X
# (exported) say which ones run.

start_headless_session() {
    HEADLESS_DIR=$(mktemp -d /tmp/pausewell-session.XXXXXX)
    chmod 700 "$HEADLESS_DIR"
    # The window manager and the sound server keep their sockets here, not in a shared folder.
    export XDG_RUNTIME_DIR="$HEADLESS_DIR/runtime"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

    # A display and its window manager; a busy machine can lose one of them while
    # they start, so a failed start is tried afresh (a new display) twice more.
    local attempt
    for attempt in 1 2 3; do
        start_display_and_window_manager && break
        stop_display_and_window_manager
        if [ "$attempt" = 3 ]; then
            rm -rf "$HEADLESS_DIR"
            HEADLESS_DIR=''
            return 1
        fi
        echo "headless session: starting again" >&2
    done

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
    if ! pactl info >/dev/null 2>&1; then
        echo "pulseaudio did not start" >&2
        cat "$HEADLESS_DIR/pulse.log" >&2
        stop_headless_session
        return 1
    fi
    pactl set-default-sink nullsink >/dev/null 2>&1 || true
    trap stop_headless_session EXIT
}

start_display_and_window_manager() {
    # The server takes the first free display number itself and writes it to the
    # file, so sessions started at the same moment never share one. It does not
    # reset when the check below disconnects, so the window manager never finds it
    # resetting. Xvfb's screen has a fixed size; Xvnc's (no VNC port, no password)
    # can be resized with `xrandr -s`.
    HEADLESS_X=${PAUSEWELL_TEST_X:-xvfb}
    local log="$HEADLESS_DIR/$HEADLESS_X.log"
    case "$HEADLESS_X" in
    xvfb) Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -noreset \
        3>"$HEADLESS_DIR/display" >"$log" 2>&1 & ;;
    xvnc) Xvnc -displayfd 3 -geometry 1024x768 -depth 24 -dpi 96 -nolisten tcp -noreset \
        -rfbport -1 -SecurityTypes None 3>"$HEADLESS_DIR/display" >"$log" 2>&1 & ;;
    *)
        echo "PAUSEWELL_TEST_X=$HEADLESS_X: not one of xvfb, xvnc" >&2
        return 1
        ;;
    esac
    HEADLESS_X_PID=$!
    export HEADLESS_X
    unset WAYLAND_DISPLAY
    local display=
    for _ in $(seq 1 100); do
        display=$(head -n 1 "$HEADLESS_DIR/display" 2>/dev/null)
        [ -n "$display" ] && break
        sleep 0.1
    done
    if [ -z "$display" ] || ! DISPLAY=":$display" xdpyinfo >/dev/null 2>&1; then
        echo "$HEADLESS_X did not start" >&2
        cat "$log" >&2
        return 1
    fi
    export DISPLAY=":$display"

    start_window_manager
}

# Starts $PAUSEWELL_TEST_WM on $DISPLAY and waits until it manages the screen
# (it has set _NET_SUPPORTING_WM_CHECK on the root). Each runs as a bare window
# manager: no session manager, no panel or compositor of its own where it can go
# without, and its settings in the session's folder, so the user's own never
# change a test and a test never changes them.
start_window_manager() {
    HEADLESS_WM=${PAUSEWELL_TEST_WM:-openbox}
    export HEADLESS_WM
    [ "$HEADLESS_WM" = none ] && return 0
    local log="$HEADLESS_DIR/$HEADLESS_WM.log" home="$HEADLESS_DIR/wm-home"
    mkdir -p "$home/.config"
    local wm_env=(env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache"
        XDG_DATA_HOME="$home/.local/share" NO_AT_BRIDGE=1)
    case "$HEADLESS_WM" in
    openbox) "${wm_env[@]}" openbox --sm-disable >"$log" 2>&1 & ;;
    # mutter always composites. No session bus: it warns about the services it cannot reach and runs.
    mutter) "${wm_env[@]}" mutter --x11 --replace --sm-disable >"$log" 2>&1 & ;;
    # These read their settings over D-Bus (xfconfd, dconf): each gets a session bus of its own.
    xfwm4) "${wm_env[@]}" dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >"$log" 2>&1 & ;;
    metacity) "${wm_env[@]}" dbus-run-session -- metacity --compositor=none --sm-disable >"$log" 2>&1 & ;;
    marco) "${wm_env[@]}" dbus-run-session -- marco --no-composite --sm-disable >"$log" 2>&1 & ;;
    kwin_x11)
        # KDE_DEBUG keeps the crash dialog away; the settings file turns compositing off.
        printf '%s\n' '[Compositing]' 'Enabled=false' >"$home/.config/kwinrc"
        "${wm_env[@]}" QT_QPA_PLATFORM=xcb KDE_DEBUG=1 KWIN_COMPOSE=N \
            dbus-run-session -- kwin_x11 --replace >"$log" 2>&1 &
        ;;
    fluxbox)
        # No toolbar, and neither it nor the slit keeps windows off a strip of the screen;
        # no wallpaper (fbsetbg puts up a message when it cannot set one). Its folder
        # exists, so it fills in the missing files without overwriting this init.
        mkdir -p "$home/.fluxbox"
        printf '%s\n' 'background: unset' >"$home/.fluxbox/overlay"
        printf '%s\n' 'session.configVersion: 13' 'session.screen0.toolbar.visible: false' \
            'session.screen0.toolbar.maxOver: true' 'session.screen0.slit.maxOver: true' \
            >"$home/.fluxbox/init"
        "${wm_env[@]}" fluxbox -rc "$home/.fluxbox/init" >"$log" 2>&1 &
        ;;
    icewm)
        # Plain icewm (icewm-session would add a background and a tray); no taskbar, so no strut.
        mkdir -p "$HEADLESS_DIR/icewm"
        printf '%s\n' 'ShowTaskBar=0' >"$HEADLESS_DIR/icewm/preferences"
        "${wm_env[@]}" ICEWM_PRIVCFG="$HEADLESS_DIR/icewm" icewm >"$log" 2>&1 &
        ;;
    i3)
        # Floating, as a panel like ours is on a tiling desktop; no bar, no wizard.
        printf '%s\n' '# i3 config file (v4)' 'font pango:monospace 8' \
            'for_window [class=".*"] floating enable' >"$HEADLESS_DIR/i3.config"
        "${wm_env[@]}" i3 -c "$HEADLESS_DIR/i3.config" >"$log" 2>&1 &
        ;;
    *)
        echo "PAUSEWELL_TEST_WM=$HEADLESS_WM: not one of openbox, xfwm4, fluxbox, icewm," \
            "metacity, marco, kwin_x11, mutter, i3, none" >&2
        return 1
        ;;
    esac
    HEADLESS_WM_PID=$!
    for _ in $(seq 1 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        headless_running "$HEADLESS_WM_PID" || break
        sleep 0.1
    done
    echo "$HEADLESS_WM did not start" >&2
    cat "$log" >&2
    return 1
}

# True while PID runs: an exited child that is not yet reaped does not count.
headless_running() {
    local state
    state=$(ps -o stat= -p "$1" 2>/dev/null) && [ "${state#Z}" = "$state" ]
}

# Waits up to 5 s for PID to end.
headless_gone() {
    for _ in $(seq 1 50); do
        headless_running "$1" || return 0
        sleep 0.1
    done
    return 1
}

stop_display_and_window_manager() {
    # The display goes first and the window manager, losing it, ends by itself: one
    # told to stop in the middle of a request can hang instead (fluxbox does).
    local pid
    if [ -n "${HEADLESS_X_PID:-}" ]; then kill "$HEADLESS_X_PID" 2>/dev/null || true; fi
    for pid in "${HEADLESS_X_PID:-}" "${HEADLESS_WM_PID:-}"; do
        [ -n "$pid" ] || continue
        headless_gone "$pid" || { kill "$pid" 2>/dev/null; headless_gone "$pid"; } ||
            kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true # its status is that of a killed process
    done
    HEADLESS_WM_PID='' HEADLESS_X_PID=''
}

stop_headless_session() {
    pulseaudio --kill >/dev/null 2>&1 || true
    stop_display_and_window_manager
    [ -n "${HEADLESS_DIR:-}" ] && rm -rf "$HEADLESS_DIR"
    HEADLESS_DIR=''
}
