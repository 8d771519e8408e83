#!/usr/bin/env bash
# Checks the formatting of the C++ sources and lints the shell scripts, then
# builds and runs every test headless: on a private X display with a window
# manager (openbox unless PAUSEWELL_TEST_WM names another) and a null audio sink,
# first in a normal build, then under AddressSanitizer and UndefinedBehaviorSanitizer.
# Then the normal build's window tests (ctest label wm) run once more under mutter
# (GNOME's window manager), and its focus tests (label focus) under fluxbox and
# under icewm: each of these treats windows differently.
#
# Every option the tests rely on is set here, whatever an earlier configure (such
# as scripts/run.sh's, which leaves the tests out) put in the cache.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=$(nproc)
status=0

# Tracked files as they stand (one deleted but not yet committed is left out).
tracked() {
    local f
    git ls-files -z -- "$@" | while IFS= read -r -d '' f; do
        if [ -e "$f" ]; then printf '%s\0' "$f"; fi
    done
}

# The fast checks first. A finding fails the run, but the build and the tests
# still run, so one run reports everything.
echo "== Formatting (clang-format) and shell lint (shellcheck)"
tracked '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror || {
    echo "clang-format: the files above differ from .clang-format (clang-format -i mends them)" >&2
    status=1
}
tracked 'scripts/*.sh' 'bench/*.sh' 'tests/e2e/*.sh' 'tests/package/*.sh' .ci/run |
    xargs -0 shellcheck -x || status=1

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAUSEWELL_BUILD_TESTS=ON \
    -DPAUSEWELL_SANITIZE=OFF
cmake --build build -j"$jobs"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS="-O1 -g1" \
    -DPAUSEWELL_BUILD_TESTS=ON -DPAUSEWELL_SANITIZE=ON
cmake --build build-asan -j"$jobs"

# shellcheck source=scripts/headless-session.sh
source scripts/headless-session.sh
PAUSEWELL_TEST_WM=${PAUSEWELL_TEST_WM:-openbox} start_headless_session

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export PAUSEWELL_SANITIZED=1 # read by the end-to-end tests (only for the ASan run below)

# A pass that finds no test is a failure, not a success.
ctest_run() { ctest --no-tests=error --output-on-failure --timeout 900 "$@"; }

echo "== Tests (normal build, $HEADLESS_WM)"
PAUSEWELL_SANITIZED='' ctest_run --test-dir build || status=1

echo "== Debian package (build, check; as root also install, run, purge)"
tests/package/check_package.sh build || status=1
if [ "$(id -u)" -eq 0 ]; then
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:[A-Z]*=//p' build/CMakeCache.txt)
    PAUSEWELL_SANITIZED='' tests/package/install.sh "build/pausewell_${version}_amd64.deb" || status=1
else
    echo "package install test skipped: it needs root"
fi

echo "== Tests (AddressSanitizer + UndefinedBehaviorSanitizer, $HEADLESS_WM)"
# The long real-time run is left to the normal build.
ctest_run --test-dir build-asan -LE slow || status=1

echo "== Window tests (normal build, mutter)"
stop_headless_session
PAUSEWELL_TEST_WM=mutter start_headless_session
# The held hour's lock and screen-saver cases do not depend on the window manager.
PAUSEWELL_HELD_CASES="fullscreen fullscreen-closed" PAUSEWELL_SANITIZED='' \
    ctest_run --test-dir build -L wm || status=1

# Both focus a window as it maps, even one whose user time of 0 asks them not to.
for wm in fluxbox icewm; do
    echo "== Focus tests (normal build, $wm)"
    stop_headless_session
    PAUSEWELL_TEST_WM=$wm start_headless_session
    PAUSEWELL_SANITIZED='' ctest_run --test-dir build -L focus || status=1
done
exit $status
