#!/usr/bin/env bash
# A screen reader can follow a routine: through AT-SPI, as Orca reads it, the
# window, its buttons, link, heading, instructions, counter and video panel have
# names and roles, the covered Play button is not offered, Tab reaches every
# command, and each of the six positions announces its heading and instructions.
# The checks are made by a real AT-SPI client (atspi_walk.py, Debian's pyatspi)
# on an accessibility bus of the test's own.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"
e2e_init "$@"
require_chime

WALKER="$E2E_LIB_DIR/atspi_walk.py"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    fail "python3-pyatspi is not installed"
for daemon in at-spi-bus-launcher at-spi2-registryd; do
    [ -x "/usr/libexec/$daemon" ] || fail "at-spi2-core is not installed (no $daemon)"
done

# The address the window shows, as this build was configured.
cache="$(dirname "$E2E_BIN")/../CMakeCache.txt"
link=$(sed -n 's/^PAUSEWELL_HOME_PAGE:[A-Z]*=//p' "$cache" 2>/dev/null)
[ -n "$link" ] || fail "no PAUSEWELL_HOME_PAGE in $cache"

# A session bus of our own, the accessibility bus it hands out and the registry
# on it: what a desktop session starts for a screen reader.
dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$E2E_DIR/bus" \
    >"$E2E_DIR/dbus.log" 2>&1 &
E2E_PIDS+=("$!")
_bus_up() { [ -s "$E2E_DIR/bus" ]; }
poll "$E2E_TIMEOUT" _bus_up || fail "no session bus"
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$E2E_DIR/bus")
export DBUS_SESSION_BUS_ADDRESS
# The launcher also names its bus on the display's root window (AT_SPI_BUS), where
# programs without a session bus would find it: it goes with the bus.
trap 'status=$?; xprop -root -remove AT_SPI_BUS 2>/dev/null; (exit "$status"); e2e_cleanup' EXIT
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$E2E_DIR/atspi-bus.log" 2>&1 &
E2E_PIDS+=("$!")
_a11y_bus() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        2>/dev/null | grep -q 'string "unix:'
}
poll "$E2E_TIMEOUT" _a11y_bus || fail "the accessibility bus did not come up"
/usr/libexec/at-spi2-registryd >"$E2E_DIR/registryd.log" 2>&1 &
E2E_PIDS+=("$!")
_registry() { /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' 2>/dev/null; }
poll "$E2E_TIMEOUT" _registry || fail "the AT-SPI registry did not answer"
ok "session bus, accessibility bus and registry up"

# Qt's bridge talks to the bus as soon as the program starts.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 start_program "$E2E_BIN"
pid=$PROGRAM_PID
wait_for_main_window "$pid"
wait_painted

transcript="$E2E_DIR/spoken.txt"
/usr/bin/python3 "$WALKER" --pid "$pid" --catalogue "$E2E_REPO_DIR/src/routine/Catalogue.cpp" \
    --link "$link" --transcript "$transcript" --timeout "$E2E_TIMEOUT" --tab \
    >"$E2E_DIR/walker.out" 2>&1
walker_rc=$?
cp "$transcript" "$E2E_SHOTS/$E2E_NAME-spoken.txt" 2>/dev/null
sed 's/^/     /' "$E2E_DIR/walker.out"
note "what a screen reader says (also in $E2E_SHOTS/$E2E_NAME-spoken.txt):"
sed 's/^/       | /' "$transcript"
[ "$walker_rc" -eq 0 ] || fail "the AT-SPI client found the problems above"
ok "names, roles and states; no Play button; Tab reaches every command; six positions announced"

kill -0 "$pid" 2>/dev/null || fail "the program ended with the routine"
end_with_sigterm "$pid" "after the routine"
ok "SIGTERM ends it with code 0"
