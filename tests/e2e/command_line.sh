#!/usr/bin/env bash
# The command line: --help and --version print and exit 0 without a display; a
# wrong command line says so on stderr and exits 2; --no-autostart and --autostart
# switch this user's login start on a private configuration folder, as a session
# (dex) then sees it. None of them reaches a running copy or opens a window.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"

build=$(cd "$(dirname "$E2E_BIN")/.." && pwd)
version=$(sed -n 's/^project(PauseWell VERSION \([0-9.]*\) .*/\1/p' "$E2E_REPO_DIR/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt's project()"
system_entry=$(compgen -G "$build/packaging/autostart/*.desktop" | head -n 1)
[ -n "$system_entry" ] || fail "no autostart entry in $build/packaging/autostart"
app_id=$(basename "$system_entry" .desktop)

# run NAME ARGS...: runs the program with no display at all; RC, OUT and ERR hold
# what it did. A program that would open a window or wait is killed by the timeout.
run() {
    local name=$1
    shift
    timeout -s KILL "$E2E_TIMEOUT" env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$E2E_BIN" "$@" >"$E2E_DIR/$name.out" 2>"$E2E_DIR/$name.err"
    RC=$?
    OUT=$(cat "$E2E_DIR/$name.out")
    ERR=$(cat "$E2E_DIR/$name.err")
}

# --- Printing options and wrong command lines
# name  exit code  stream  first line (exact)  arguments
cases=(
    "help|0|out|Usage: pausewell [OPTION]|--help"
    "version|0|out|pausewell (Pause WELL) $version|--version"
    "help-first|0|out|Usage: pausewell [OPTION]|--help --bogus"
    "unknown|2|err|pausewell: unrecognized option '--bogus'|--bogus"
    "short|2|err|pausewell: invalid option -- 'x'|-x"
    "stray|2|err|pausewell: extra operand 'now'|now"
    "with-value|2|err|pausewell: option '--version' doesn't allow an argument|--version=2"
)
for case in "${cases[@]}"; do
    IFS='|' read -r name want_rc stream first args <<<"$case"
    # shellcheck disable=SC2086 # separate arguments
    run "$name" $args
    [ "$RC" -eq "$want_rc" ] || fail "$name: exit code $RC, expected $want_rc; stderr: $ERR"
    if [ "$stream" = out ]; then
        text=$OUT other=$ERR
    else
        text=$ERR other=$OUT
        [ "$(tail -n 1 <<<"$ERR")" = "Try 'pausewell --help' for more information." ] ||
            fail "$name: stderr does not end with the pointer to --help: $ERR"
    fi
    [ "$(head -n 1 <<<"$text")" = "$first" ] || fail "$name: std$stream begins '$(head -n 1 <<<"$text")', expected '$first'"
    [ -z "$other" ] || fail "$name: unexpected output on the other stream: $other"
    ok "$name ($args): exit $RC, '$first'"
done
grep -qxF "      --no-autostart  do not start Pause WELL at login for this user, and exit" "$E2E_DIR/help.out" ||
    fail "--help does not list --no-autostart: $(cat "$E2E_DIR/help.out")"

# --- The autostart switch, as a session sees it
# The system's entry in a folder of its own (as /etc/xdg), the user's configuration in
# another; the program is on the PATH for the entry's TryExec.
export XDG_CONFIG_DIRS="$E2E_DIR/xdg" XDG_CONFIG_HOME="$E2E_DIR/config"
mkdir -p "$XDG_CONFIG_DIRS/autostart"
cp "$system_entry" "$XDG_CONFIG_DIRS/autostart/"
override="$XDG_CONFIG_HOME/autostart/$app_id.desktop"
session_path="$(dirname "$E2E_BIN"):$PATH"
# grep reads the whole list: -q could stop early, and dex, cut off, would fail the pipe.
session_starts_it() {
    PATH=$session_path dex -a -d -e "$1" >"$E2E_DIR/dex.out" 2>&1 || fail "dex failed: $(cat "$E2E_DIR/dex.out")"
    grep -x 'Executing command: pausewell' "$E2E_DIR/dex.out" >/dev/null
}
desktops=(GNOME XFCE LXQt KDE)

for desktop in "${desktops[@]}"; do
    session_starts_it "$desktop" || fail "$desktop: the session does not start the installed entry: $(cat "$E2E_DIR/dex.out")"
done
run on-already --autostart
[[ "$RC" -eq 0 && "$OUT" == "Pause WELL already starts at login for this user: there is no $override" ]] ||
    fail "--autostart with nothing to undo: exit $RC, '$OUT' '$ERR'"

run off --no-autostart
[ "$RC" -eq 0 ] || fail "--no-autostart: exit code $RC: $ERR"
[ "$OUT" = "Pause WELL will no longer start at login for this user: wrote $override" ] || fail "--no-autostart said '$OUT'"
[ -f "$override" ] || fail "--no-autostart wrote no $override"
validate=$(desktop-file-validate "$override" 2>&1) || fail "desktop-file-validate: $validate"
{ grep -qx 'Hidden=true' "$override" && grep -qx 'X-GNOME-Autostart-enabled=false' "$override"; } ||
    fail "the override does not switch it off: $(cat "$override")"
for desktop in "${desktops[@]}"; do
    ! session_starts_it "$desktop" || fail "$desktop: the session still starts it after --no-autostart"
done
ok "--no-autostart: wrote a valid $(basename "$override"); no session (${desktops[*]}) starts it"
run off-again --no-autostart
[[ "$RC" -eq 0 && "$OUT" == "Pause WELL already does not start at login for this user: "* ]] ||
    fail "--no-autostart a second time: exit $RC, '$OUT' '$ERR'"

run on --autostart
[ "$RC" -eq 0 ] || fail "--autostart: exit code $RC: $ERR"
[ "$OUT" = "Pause WELL will start at login again for this user: removed $override" ] || fail "--autostart said '$OUT'"
[ ! -e "$override" ] || fail "--autostart left $override"
for desktop in "${desktops[@]}"; do
    session_starts_it "$desktop" || fail "$desktop: the session does not start it after --autostart"
done
ok "--autostart: removed it; every session starts it again"

# A file of the user's own under that name is never removed or replaced.
printf '[Desktop Entry]\nType=Application\nName=Mine\nExec=pausewell\nHidden=true\n' >"$override"
cp "$override" "$E2E_DIR/users-own"
for option in --autostart --no-autostart; do
    run users-own "$option"
    [ "$RC" -eq 1 ] || fail "$option over the user's own file: exit code $RC, expected 1"
    [[ "$ERR" == "pausewell: $override is not the file 'pausewell --no-autostart' writes"* ]] ||
        fail "$option over the user's own file said '$ERR'"
    cmp -s "$override" "$E2E_DIR/users-own" || fail "$option changed the user's own file: $(cat "$override")"
done
ok "a user's own entry is left as it is, with a message and exit code 1"
rm -f "$override"

# After the package is removed its autostart entry (a configuration file) stays:
# with no program on the PATH the session passes over it without an error.
# (dex says a failed start only on stderr, and still exits 0.)
PATH=/nonexistent:/usr/bin:/bin dex -a -v -e GNOME >"$E2E_DIR/dex-removed.out" 2>&1 ||
    fail "dex failed with the program gone: $(cat "$E2E_DIR/dex-removed.out")"
! grep -Ei 'Executing command|Execution fail' "$E2E_DIR/dex-removed.out" ||
    fail "with the program gone the session still tries to run the entry"
ok "with the program gone the entry is skipped (TryExec), without an error"

# A configuration folder that cannot be made: a clear message and exit code 1.
blocked="$E2E_DIR/blocked"
printf 'not a folder\n' >"$blocked"
XDG_CONFIG_HOME=$blocked run blocked --no-autostart
[[ "$RC" -eq 1 && "$ERR" == "pausewell: cannot create $blocked/autostart: "* && -z "$OUT" ]] ||
    fail "unwritable folder: exit $RC, stdout '$OUT', stderr '$ERR'"
ok "unwritable folder: exit 1, '$ERR'"

# --- A running copy is never reached
require_chime
start_program "$E2E_BIN" running
running=$PROGRAM_PID
wait_for_main_window "$running"
first_win=$WIN
xdotool windowminimize "$first_win"
poll "$E2E_TIMEOUT" is_iconified "$first_win" || fail "window not iconified: $(wm_state "$first_win")"
# Each option under strace: reaching the running copy means connecting to its
# socket in the runtime folder; a second window would be mapped before it ends.
for option in --help --version --no-autostart --autostart --bogus; do
    strace -f -qq -e trace=connect,openat,mkdir -o "$E2E_DIR/strace.log" \
        "$E2E_BIN" "$option" >"$E2E_DIR/strace.out" 2>&1
    rc=$?
    [ "$rc" -le 2 ] || fail "$option with a running copy: exit code $rc"
    ! grep -F "$XDG_RUNTIME_DIR" "$E2E_DIR/strace.log" ||
        fail "$option touched the running copy's runtime folder"
    ! grep -E 'connect\(.*(X11-unix|sun_path)' "$E2E_DIR/strace.log" ||
        fail "$option connected to a display or a socket"
done
is_iconified "$first_win" || fail "the running copy's window came back: $(wm_state "$first_win")"
visible=$(all_visible_windows | tr '\n' ' ')
[ -z "$visible" ] || fail "mapped 'Pause WELL' windows: '$visible'"
ok "with a running copy (iconified): no option connected to it or to the display, no window came up"
end_with_sigterm "$running"
