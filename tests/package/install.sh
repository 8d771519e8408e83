#!/usr/bin/env bash
# Installs the Debian package on this machine as a person would (apt, as root),
# runs the installed program on a headless desktop and looks at it from outside,
# starts it again through its autostart entry the way a session does, checks the
# per-user switch-off and on, removes it (a session then skips the entry that
# stays), then purges the package and checks that nothing of it is
# left. The package (and anything apt pulled in for it) is purged on every exit,
# so the machine is left as it was found even when a step fails.
#
# Usage (as root): tests/package/install.sh build/pausewell_<version>_amd64.deb
set -uo pipefail
deb=$(readlink -f "${1:-}")
[ -f "$deb" ] || {
    echo "usage: $0 path/to/pausewell_<version>_amd64.deb" >&2
    exit 2
}
[ "$(id -u)" = 0 ] || {
    echo "FAIL [install]: installing a package needs root" >&2
    exit 1
}
# Anything dpkg knows of but "not installed" (installed, unpacked, configuration left).
present() {
    local status
    status=$(dpkg-query -W -f='${db:Status-Abbrev}' "$1" 2>/dev/null)
    [ -n "$status" ] && [ "${status:1:1}" != n ]
}
if present pausewell; then
    echo "FAIL [install]: pausewell is already on this machine; this test would remove it" >&2
    exit 1
fi

# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

installed_packages() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}\n' | awk '$1 !~ /^.n/ {print $2}' | sort; }
installed_packages >"/tmp/pausewell-install-before.$$"
PURGED=0

purge_package() {
    [ "$PURGED" = 1 ] && return 0
    PURGED=1
    local added
    # What apt installed for us and nothing else: the package and the dependencies it pulled in.
    added=$(comm -13 "/tmp/pausewell-install-before.$$" <(installed_packages) | tr '\n' ' ')
    if [ -n "$added" ]; then
        note "purging: $added"
        # shellcheck disable=SC2086 # one word per package
        DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 $added >"/tmp/pausewell-install-purge.$$" 2>&1 ||
            cat "/tmp/pausewell-install-purge.$$" >&2
    fi
    rm -f "/tmp/pausewell-install-purge.$$"
}

# shellcheck disable=SC2317 # run by the EXIT trap
install_cleanup() {
    local status=$?
    local pid
    # The program first (also a copy started through dex), then the package.
    for pid in "${E2E_PIDS[@]}"; do
        kill -TERM "$pid" 2>/dev/null
    done
    for pid in "${E2E_PIDS[@]}"; do
        poll 10 process_ended "$pid" || kill -KILL "$pid" 2>/dev/null
    done
    purge_package
    rm -f "/tmp/pausewell-install-before.$$"
    (exit "$status")
    e2e_cleanup
}

# The session (or a private one) and a runtime folder of our own, as e2e_init
# makes them for the other end-to-end tests (the program only exists once installed).
E2E_DIR=$(mktemp -d /tmp/pausewell-e2e-install.XXXXXX)
trap install_cleanup EXIT
trap 'exit 130' INT TERM
e2e_ensure_session
trap install_cleanup EXIT # a private session set its own; ours stops it too
export XDG_RUNTIME_DIR="$E2E_DIR/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
mkdir -p "$E2E_SHOTS"
note "package $deb, display $DISPLAY, runtime $XDG_RUNTIME_DIR"

# --- Install
note "apt-get install -y $deb"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=300 "$deb" >"$E2E_DIR/apt-install.log" 2>&1 ||
    fail "apt-get install failed: $(tail -n 20 "$E2E_DIR/apt-install.log")"
dpkg-query -W -f='${Status}' pausewell | grep -q 'install ok installed' || fail "pausewell is not installed after apt-get"
mapfile -t PACKAGE_FILES < <(dpkg -L pausewell)
ok "installed $(dpkg-query -W -f='${Package} ${Version}' pausewell) (${#PACKAGE_FILES[@]} paths)"

ENTRY=$(dpkg -L pausewell | grep '^/usr/share/applications/.*\.desktop$')
APP_ID=$(basename "$ENTRY" .desktop)
AUTOSTART=/etc/xdg/autostart/$APP_ID.desktop
[[ -f "$ENTRY" && -f "$AUTOSTART" ]] || fail "the desktop entries are not installed"
STARTUP_WM_CLASS=$(sed -n 's/^StartupWMClass=//p' "$ENTRY")
[ -n "$STARTUP_WM_CLASS" ] || fail "$ENTRY has no StartupWMClass"
[ "$(command -v pausewell)" = /usr/bin/pausewell ] || fail "pausewell is not on the PATH as /usr/bin/pausewell"
[ "$(man -w pausewell 2>/dev/null)" = /usr/share/man/man1/pausewell.1.gz ] || fail "man does not find pausewell(1)"

# _NET_WM_ICON sizes of a window, "WxH" one a line.
icon_sizes() { xprop -len 100000000 -id "$1" _NET_WM_ICON 2>/dev/null | sed -n 's/.*Icon (\([0-9]*\) x \([0-9]*\)):.*/\1x\2/p'; }
# shellcheck disable=SC2317 # run through poll
several_icon_sizes() { [ "$(icon_sizes "$1" | sort -n -u | wc -l)" -gt 1 ]; }
# WM_CLASS as "instance class".
wm_class() { xprop -id "$1" WM_CLASS 2>/dev/null | sed -n 's/^WM_CLASS(STRING) = "\(.*\)", "\(.*\)"$/\1 \2/p'; }

# check_window WIN WHAT: the window a person sees, with the icon and class desktops use.
check_window() {
    local win=$1 what=$2 sizes instance class
    poll "$E2E_TIMEOUT" at_corner "$win" ||
        fail "$what: the window is at $(window_geometry "$win"), not $MAIN_X $MAIN_Y $MAIN_W $MAIN_H"
    # The icon follows the map by a moment (it is set once the event loop runs).
    poll "$E2E_TIMEOUT" several_icon_sizes "$win"
    sizes=$(icon_sizes "$win" | sort -n -u | tr '\n' ' ')
    [ "$(wc -w <<<"$sizes")" -gt 1 ] || fail "$what: _NET_WM_ICON holds ${sizes:-nothing}, not several sizes"
    read -r instance class <<<"$(wm_class "$win")"
    [[ "$class" = "$STARTUP_WM_CLASS" && "$instance" = "$STARTUP_WM_CLASS" ]] ||
        fail "$what: WM_CLASS is \"$instance\", \"$class\"; the entry's StartupWMClass is \"$STARTUP_WM_CLASS\""
    ok "$what: mapped at $(window_geometry "$win"), _NET_WM_ICON sizes $sizes, WM_CLASS \"$instance\", \"$class\""
}

# --- The installed program, started by its name on the PATH
record_start install
start_program /usr/bin/pausewell installed
wait_for_main_window "$PROGRAM_PID"
check_window "$WIN" "/usr/bin/pausewell"
[ "$(readlink "/proc/$PROGRAM_PID/exe")" = /usr/lib/pausewell/pausewell ] ||
    fail "the process runs $(readlink "/proc/$PROGRAM_PID/exe"), not the installed program"
poll "$E2E_TIMEOUT" heard_since 0 || fail "no chime recorded from the null sink: $(sound_stats 0)"
ok "chime heard (RMS, max: $HEARD)"
record_stop
wait_painted
screenshot install-installed
note "screenshot $SHOT"
click_at "$EXIT_X" "$EXIT_Y"
wait_exit "$PROGRAM_PID"
[ "$EXIT_RC" = 0 ] || fail "Exit ended the installed program with $EXIT_RC"
ok "Exit ends it with 0"

# --- At login: the session starts the autostart entry (dex reads and runs it as one does)
dex "$AUTOSTART" >"$E2E_DIR/dex.log" 2>&1 || fail "dex could not run $AUTOSTART: $(cat "$E2E_DIR/dex.log")"
# shellcheck disable=SC2317 # run through poll
_autostarted() {
    local w
    w=$(all_visible_windows | head -n 1)
    [ -n "$w" ] || return 1
    AUTOSTART_PID=$(xprop -id "$w" _NET_WM_PID 2>/dev/null | grep -o '[0-9]*$')
    [ -n "$AUTOSTART_PID" ] || return 1
    E2E_PIDS+=("$AUTOSTART_PID")
    AUTOSTART_WIN=$w
}
poll "$E2E_TIMEOUT" _autostarted || fail "no window after dex ran $AUTOSTART"
[ "$(readlink "/proc/$AUTOSTART_PID/exe")" = /usr/lib/pausewell/pausewell ] ||
    fail "the autostart entry ran $(readlink "/proc/$AUTOSTART_PID/exe")"
check_window "$AUTOSTART_WIN" "autostart entry"
kill -TERM "$AUTOSTART_PID"
poll "$E2E_TIMEOUT" process_ended "$AUTOSTART_PID" || fail "the autostarted copy did not end on SIGTERM"

# The per-user switch: "pausewell --no-autostart" writes an override into the user's
# configuration folder, and a session's autostart (dex -a, dry run: it only lists)
# then leaves it out; "pausewell --autostart" brings it back. Neither needs a display.
config_home="$E2E_DIR/config"
# grep reads the whole list: -q could stop early, and dex, cut off, would fail the pipe.
dex_lists_it() { XDG_CONFIG_HOME="$config_home" dex -a -d 2>&1 | grep 'Executing command: pausewell$' >/dev/null; }
dex_lists_it || fail "a session's autostart does not list pausewell: $(XDG_CONFIG_HOME="$config_home" dex -a -d 2>&1)"
switch() {
    env -u DISPLAY XDG_CONFIG_HOME="$config_home" pausewell "$1" >"$E2E_DIR/switch.log" 2>&1 ||
        fail "pausewell $1 failed: $(cat "$E2E_DIR/switch.log")"
}
switch --no-autostart
[ -f "$config_home/autostart/$APP_ID.desktop" ] || fail "pausewell --no-autostart wrote no override"
dex_lists_it && fail "after pausewell --no-autostart a session still starts it"
switch --autostart
dex_lists_it || fail "after pausewell --autostart a session does not start it"
ok "autostart: started by the session's entry, switched off and on by pausewell --no-autostart / --autostart"

# --- Removed but not purged: the autostart entry stays (a configuration file), and a
# session passes over it without an error, as the program is gone (TryExec).
DEBIAN_FRONTEND=noninteractive apt-get remove -y -q -o DPkg::Lock::Timeout=300 pausewell >"$E2E_DIR/apt-remove.log" 2>&1 ||
    fail "apt-get remove failed: $(tail -n 20 "$E2E_DIR/apt-remove.log")"
[ -f "$AUTOSTART" ] || fail "apt-get remove took the autostart entry too (it is a configuration file)"
[ -e /usr/bin/pausewell ] && fail "/usr/bin/pausewell is still there after apt-get remove"
# A real run of that entry alone (dex -a would start every other one on the machine
# too), not a dry one: dex reports a failed start on stderr only, and exits 0 anyway.
dex -v "$AUTOSTART" >"$E2E_DIR/dex-removed.log" 2>&1 ||
    fail "dex failed after apt-get remove: $(cat "$E2E_DIR/dex-removed.log")"
grep -Ei 'Executing command: pausewell|Execution fail' "$E2E_DIR/dex-removed.log" >/dev/null &&
    fail "after apt-get remove a session still tries to start it: $(cat "$E2E_DIR/dex-removed.log")"
ok "removed: the autostart entry stays, and a session skips it without an error"

# --- Purge: every file the package installed is gone
DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=300 pausewell >"$E2E_DIR/apt-purge.log" 2>&1 ||
    fail "apt-get purge failed: $(tail -n 20 "$E2E_DIR/apt-purge.log")"
present pausewell && fail "pausewell is still known to dpkg after purge: $(dpkg-query -W -f='${Status}' pausewell)"
left=()
for path in "${PACKAGE_FILES[@]}"; do
    # Shared folders (/usr/bin, /etc/xdg/autostart, ...) stay; what is only ours must go.
    if [ -d "$path" ] && [ ! -L "$path" ]; then
        case "$path" in
        /usr/lib/pausewell* | /usr/share/doc/pausewell*) [ -e "$path" ] && left+=("$path") ;;
        esac
    elif [ -e "$path" ] || [ -L "$path" ]; then
        left+=("$path")
    fi
done
[ ${#left[@]} -eq 0 ] || fail "left after purge: ${left[*]}"
[ -e "$AUTOSTART" ] && fail "the autostart entry is still there after purge"
ok "purged: none of its ${#PACKAGE_FILES[@]} paths is left"
purge_package # what apt pulled in for it, if anything
exit 0
