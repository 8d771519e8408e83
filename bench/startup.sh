#!/usr/bin/env bash
# Start-up time, memory and idle cost of pausewell on a private headless display.
#
#   bench/startup.sh [--quick] [path/to/pausewell]
#
# Per run: time from exec to the window being mapped; CPU time (user + system,
# the chime included), RSS and PSS 5 s after exec; the same memory 5 s after Remind
# hid it; threads and open file descriptors while hidden; CPU time and context
# switches over 60 s while hidden; whether Qt's Multimedia library is mapped. Prints
# each run and the medians, each beside its target. --quick: 3 runs, 2 s settle,
# 10 s hidden, for trying it out. The display has no window manager unless
# PAUSEWELL_TEST_WM names one (the time to map is then the window manager's too).
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=10 settle=5 hidden=60
if [ "${1:-}" = --quick ]; then
    runs=3 settle=2 hidden=10
    shift
fi
runs=${BENCH_RUNS:-$runs} # more (or fewer) runs for steadier medians
# shellcheck source=bench/lib.sh
source "$repo/bench/lib.sh"
bench_program startup.sh "${1:-$repo/build/bin/pausewell}"

# Our own display and sound server, so nothing else on the machine is measured with it.
export PAUSEWELL_TEST_WM=${PAUSEWELL_TEST_WM:-none}
# shellcheck source=scripts/headless-session.sh
source "$repo/scripts/headless-session.sh"
start_headless_session || exit 1
start_session_bus

pid=
trap 'end_bench "$pid"' EXIT
trap 'exit 130' INT TERM

hz=$(getconf CLK_TCK)

# Voluntary + involuntary context switches of all threads alive now (task/*/status);
# switches_main (lib.sh) counts the main thread's.
switches_all() { cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches:/ {n += $2} END {print n}'; }

fail_run() {
    echo "startup.sh: run $1: $2" >&2
    exit 1
}
unmapped() { [ "$(map_state "$win")" = IsUnMapped ]; }
found_window() {
    win=$(visible "$pid")
    [ -n "$win" ]
}

results="$HEADLESS_DIR/results"
: >"$results"
echo "pausewell: $bin"
echo "runs: $runs, settle: ${settle}s, hidden period: ${hidden}s, display $DISPLAY," \
    "window manager: $HEADLESS_WM, load: $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-4s %9s %9s %9s %9s %9s %9s %8s %9s %9s %7s %7s %7s %4s\n' run map_ms start_ms rss_kB pss_kB \
    rss_hid pss_hid cpu_ms ctx_main ctx_all thr_hid fds_hid oth_hid qtmm
for run in $(seq 1 "$runs"); do
    # A fresh runtime folder: no lock or socket left from the previous run.
    export XDG_RUNTIME_DIR="$HEADLESS_DIR/run$run"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

    maps="$HEADLESS_DIR/maps$run"
    map_watch "$maps"
    t0=$(now_us)000
    "$bin" >"$HEADLESS_DIR/run$run.log" 2>&1 {nap_fd}<&- &
    pid=$!
    # Until the display reports the map, only shell builtins run here: a poller
    # that starts processes or queries the display would take CPU and the
    # display's time from the start it measures.
    deadline=$((t0 + 60000000000))
    until [ -s "$maps" ]; do
        kill -0 "$pid" 2>/dev/null || fail_run "$run" "the program ended: $(cat "$HEADLESS_DIR/run$run.log")"
        [ "${EPOCHREALTIME/./}000" -lt "$deadline" ] || fail_run "$run" "no window after 60 s: $(tail -5 "$HEADLESS_DIR/run$run.log")"
        nap 0.005
    done
    map_ms=$((($(head -n 1 "$maps") - t0) / 1000000))
    win=
    wait_until 5 found_window || fail_run "$run" "the mapped window is not the program's"
    kill "$watch_pid" 2>/dev/null
    qtmm=$(grep -c 'libQt6Multimedia' "/proc/$pid/maps")

    # 5 s after exec: what starting (and the chime) cost, and the memory it holds.
    sleep "$(awk -v w=$((t0 / 1000000 + 5000 - $(now_ms))) 'BEGIN {print (w > 0 ? w / 1000 : 0)}')"
    start_ms=$(($(cpu_ticks "$pid") * 1000 / hz))
    read -r rss pss <<<"$(memory "$pid")"

    # Remind, clicked at the middle of the button, as a user would.
    read -r wx wy <<<"$(window_corner "$win")"
    xdotool mousemove --sync $((wx + REMIND_DX)) $((wy + REMIND_DY)) click 1
    wait_until 30 unmapped || fail_run "$run" "Remind did not hide the window"

    sleep "$settle"
    read -r rss_hidden pss_hidden <<<"$(memory "$pid")"
    threads=$(thread_count "$pid") fds=$(fd_count "$pid") others=$(other_threads "$pid" | wc -l)

    cpu0=$(cpu_ticks "$pid") main0=$(switches_main "$pid") all0=$(switches_all "$pid")
    sleep "$hidden"
    cpu1=$(cpu_ticks "$pid") main1=$(switches_main "$pid") all1=$(switches_all "$pid")
    cpu_ms=$(((cpu1 - cpu0) * 1000 / hz))
    ctx_main=$((main1 - main0)) ctx_all=$((all1 - all0))

    kill -TERM "$pid"
    wait "$pid"
    rc=$?
    pid=
    [ "$rc" -eq 0 ] || fail_run "$run" "SIGTERM ended it with code $rc"

    printf '%-4s %9s %9s %9s %9s %9s %9s %8s %9s %9s %7s %7s %7s %4s\n' "$run" "$map_ms" "$start_ms" "$rss" \
        "$pss" "$rss_hidden" "$pss_hidden" "$cpu_ms" "$ctx_main" "$ctx_all" "$threads" "$fds" "$others" "$qtmm"
    echo "$map_ms $rss $pss $rss_hidden $pss_hidden $cpu_ms $ctx_main $ctx_all $threads $fds $others $qtmm $start_ms" >>"$results"
done

col() { awk -v c="$1" '{print $c}' "$results" | median; }
# median  value  target (empty: none)  unit
report() {
    local verdict=""
    if [ -n "$3" ]; then
        verdict=$(awk -v v="$2" -v t="$3" 'BEGIN {print (v <= t ? "ok" : "OVER")}')
        verdict="(target <= $3${4:+ $4}: $verdict)"
    fi
    printf '  %-46s %10s %-3s %s\n' "$1" "$2" "$4" "$verdict"
}
scale=$(awk -v h="$hidden" 'BEGIN {print 60 / h}')
per60() { awk -v v="$1" -v s="$scale" 'BEGIN {printf "%.0f", v * s}'; }
echo
echo "medians over $runs runs:"
report "exec to window mapped" "$(col 1)" 40 ms
report "start-up CPU (user + system, 5 s after exec)" "$(col 13)" 120 ms
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
report "RSS, shown (5 s after exec)" "$(mb "$(col 2)")" "" MB
report "PSS, shown" "$(mb "$(col 3)")" 12 MB
report "RSS, hidden (${settle}s after Remind)" "$(mb "$(col 4)")" "" MB
report "PSS, hidden" "$(mb "$(col 5)")" 30 MB
report "threads, hidden" "$(col 9)" "" ""
report "open file descriptors, hidden" "$(col 10)" "" ""
report "threads not Qt's own (media), hidden" "$(col 11)" 0 ""
report "runs with Qt Multimedia mapped" "$(awk '$12 > 0' "$results" | wc -l)" 0 ""
report "CPU while hidden, per 60 s" "$(per60 "$(col 6)")" 20 ms
report "context switches hidden, main thread/60s" "$(per60 "$(col 7)")" 0 ""
report "context switches hidden, all threads/60s" "$(per60 "$(col 8)")" 0 ""
[ "$hidden" -eq 60 ] || echo "  (the hidden period was ${hidden}s; its figures are scaled to 60 s)"
