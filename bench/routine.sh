#!/usr/bin/env bash
# The routine's cost, measured from outside on a private headless display:
#
#   bench/routine.sh [--quick] [path/to/pausewell-fast]
#
# Per run, two launches of the fast build (4 s positions):
#   1. Remind at once; RSS/PSS once hidden (the figure before any routine).
#   2. Start: time from the click to the first video frame in the panel (ffmpeg
#      grabs the panel region at 50 frames/s, stamped with the wall clock); CPU
#      over 3 s inside each of positions 2 to 5 (the scheduler's ns) and over the
#      whole routine (utime+stime); the UI thread's wakes while the videos play;
#      RSS/PSS, threads and open file descriptors once the routine has ended and
#      the window is hidden, and which threads are not Qt's own.
# Prints each run and the medians. --quick: 2 runs, 2 s settle.
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=5 settle=5
if [ "${1:-}" = --quick ]; then
    runs=2 settle=2
    shift
fi
runs=${BENCH_RUNS:-$runs} # more (or fewer) runs for steadier medians
# shellcheck source=bench/lib.sh
source "$repo/bench/lib.sh"
bench_program routine.sh "${1:-$repo/build/bin/pausewell-fast}"

# shellcheck source=scripts/headless-session.sh
source "$repo/scripts/headless-session.sh"
start_headless_session || exit 1

pid='' grabber=''
trap 'end_bench "$grabber" "$pid"' EXIT
trap 'exit 130' INT TERM

POSITION_MS=4000

hz=$(getconf CLK_TCK)
die() {
    echo "routine.sh: run $run: $*" >&2
    exit 1
}
no_streaming() {
    local names
    names=$(cat /proc/"$pid"/task/*/comm 2>/dev/null)
    ! grep -qE ':(src|sink|si)$' <<<"$names"
}
unmapped() { [ "$(map_state "$win")" = IsUnMapped ]; }
found() {
    win=$(visible "$pid")
    [ -n "$win" ]
}

launch() {
    export XDG_RUNTIME_DIR="$HEADLESS_DIR/run$run-$1"
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
    "$bin" >"$HEADLESS_DIR/run$run-$1.log" 2>&1 {nap_fd}<&- &
    pid=$!
    wait_until 60 found || die "no window ($1): $(cat "$HEADLESS_DIR/run$run-$1.log")"
    sleep "$settle"
}

stop() {
    kill -TERM "$pid"
    wait "$pid"
    local rc=$?
    pid=
    [ "$rc" -eq 0 ] || die "SIGTERM ended it with code $rc"
}

results="$HEADLESS_DIR/results"
: >"$results"
echo "pausewell: $bin"
echo "runs: $runs, settle: ${settle}s, display $DISPLAY, $(nproc) cores"
printf '%-4s %9s %8s %9s %8s %8s %9s %9s %9s %9s %7s %7s  %s\n' run frame_ms grab_ms cpu_pos% cpu_all% ui_wk/s \
    rss_hid pss_hid rss_aft pss_aft thr_aft fds_aft "other threads after"
for run in $(seq 1 "$runs"); do
    # 1. Hidden before any routine.
    launch remind
    read -r wx wy <<<"$(window_corner "$win")"
    xdotool mousemove --sync $((wx + REMIND_DX)) $((wy + REMIND_DY)) click 1
    wait_until 30 unmapped || die "Remind did not hide the window"
    sleep "$settle"
    read -r rss_before pss_before <<<"$(memory "$pid")"
    stop

    # 2. A routine.
    launch routine
    read -r wx wy <<<"$(window_corner "$win")"
    frames="$HEADLESS_DIR/run$run-frames.log"
    ffmpeg -hide_banner -nostats -loglevel info -f x11grab -framerate 50 \
        -video_size "${PANEL_W}x$PANEL_H" -i "$DISPLAY+$((wx + PANEL_DX)),$((wy + PANEL_DY))" -copyts \
        -vf showinfo -f null - >"$frames" 2>&1 &
    grabber=$!
    # Grabbing before the click: the last frame before it is the idle picture.
    wait_until 10 grep -q 'pts_time' "$frames" || die "ffmpeg grabbed nothing: $(tail -3 "$frames")"
    sleep 0.3
    xdotool mousemove --sync $((wx + START_DX)) $((wy + START_DY))
    cpu_start=$(cpu_ticks "$pid")
    t0_us=$(($(date +%s%N) / 1000))
    xdotool click 1
    # Position 2 runs from 4 s to 8 s after the click: 3 s from its middle on.
    sleep 1.5
    kill -TERM "$grabber"
    wait "$grabber" 2>/dev/null
    grabber=
    # Positions 2 to 5, 3 s inside each (0.5 s after it starts): 12 s of videos
    # playing, without the changes between positions. Counted in ns where the
    # same threads live through the span, else in clock ticks (0.33 % of 3 s).
    busy_ns=0 span_us=0 ui_switches=0
    for position in 2 3 4 5; do
        now=$(now_ms)
        sleep "$(awk -v w=$((t0_us / 1000 + (position - 1) * POSITION_MS + 500 - now)) 'BEGIN {print (w > 0 ? w / 1000 : 0)}')"
        read -r ns0 ids0 <<<"$(cpu_ns "$pid")"
        c0=$(cpu_ticks "$pid") s0=$(now_us) w0=$(switches_main "$pid")
        sleep 3
        read -r ns1 ids1 <<<"$(cpu_ns "$pid")"
        c1=$(cpu_ticks "$pid") s1=$(now_us) w1=$(switches_main "$pid")
        ui_switches=$((ui_switches + w1 - w0))
        if [ "$ids0" = "$ids1" ]; then
            busy_ns=$((busy_ns + ns1 - ns0))
        else
            busy_ns=$((busy_ns + (c1 - c0) * 1000000000 / hz))
            echo "routine.sh: run $run: threads came or went in position $position: counted in ticks" >&2
        fi
        span_us=$((span_us + s1 - s0))
    done
    cpu_pos=$(awk -v n="$busy_ns" -v us="$span_us" 'BEGIN {printf "%.2f", n / 10 / us}')
    ui_wakes=$(awk -v n="$ui_switches" -v us="$span_us" 'BEGIN {printf "%.1f", n * 1e6 / us}')
    wait_until 120 unmapped || die "the routine did not end"
    t_end_us=$(($(date +%s%N) / 1000))
    cpu_all=$(awk -v t=$(($(cpu_ticks "$pid") - cpu_start)) -v hz="$hz" -v us=$((t_end_us - t0_us)) \
        'BEGIN {printf "%.1f", t / hz * 100 / (us / 1e6)}')
    # The fast build hides the window while its last video (20-28 s) still plays;
    # the real program's has ended by then. Wait for the end of that video (its
    # streaming threads gone), at most the longest video's length.
    wait_until 30 no_streaming || true
    sleep "$settle"
    read -r rss_after pss_after <<<"$(memory "$pid")"
    threads=$(thread_count "$pid") fds=$(fd_count "$pid")
    others=$(other_threads "$pid" | sort | uniq -c | awk '{printf "%s%s x%d", (NR > 1 ? ", " : ""), $2, $1}')
    stop

    # The first frame: after the click the panel turns plain white (stdev 0, the
    # routine's layout, no picture yet); the first grab after that with any detail
    # is the video. Without a white grab in between, the first change from idle.
    read -r frame_ms grab_ms < <(awk -v t0="$t0_us" '
        /pts_time/ {
            match($0, / pts:[0-9]+/); pts = substr($0, RSTART + 5, RLENGTH - 5) + 0
            match($0, /checksum:[0-9A-F]+/); sum = substr($0, RSTART + 9, RLENGTH - 9)
            match($0, /stdev:\[[0-9.]+/); sd = substr($0, RSTART + 7, RLENGTH - 7) + 0
            if (prev) { gaps += pts - prev; ngaps++ }
            prev = pts
            if (pts < t0) { idle = sum; next }
            if (sd == 0) { white = 1; next }
            if (!found && (white || sum != idle)) { found = pts }
        }
        END { printf "%d %d\n", found ? (found - t0) / 1000 : -1, ngaps ? gaps / ngaps / 1000 : -1 }' "$frames")
    [ "$frame_ms" -ge 0 ] || die "no video frame seen in the panel within 1.5 s of the click"

    printf '%-4s %9s %8s %9s %8s %8s %9s %9s %9s %9s %7s %7s  %s\n' "$run" "$frame_ms" "$grab_ms" "$cpu_pos" \
        "$cpu_all" "$ui_wakes" "$rss_before" "$pss_before" "$rss_after" "$pss_after" "$threads" "$fds" "${others:-none}"
    echo "$frame_ms $cpu_pos $cpu_all $rss_before $pss_before $rss_after $pss_after $threads $fds $ui_wakes" >>"$results"
done

col() { awk -v c="$1" '{print $c}' "$results" | median; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }
verdict() { awk -v v="$1" -v t="$2" 'BEGIN {print (v <= t ? "ok" : "OVER")}'; }
pss_b=$(col 5) pss_a=$(col 7)
echo
echo "medians over $runs runs:"
printf '  %-44s %8s ms  (target <= 50: %s)\n' "click on Start to first video frame" "$(col 1)" "$(verdict "$(col 1)" 50)"
printf '  %-44s %8s %%   (target <= 1.5: %s)\n' "CPU while a video plays (positions 2-5)" "$(col 2)" "$(verdict "$(col 2)" 1.5)"
printf '  %-44s %8s %%\n' "CPU over the whole routine" "$(col 3)"
printf '  %-44s %8s /s\n' "UI thread wakes while a video plays" "$(col 10)"
printf '  %-44s %8s MB\n' "RSS hidden, before any routine" "$(mb "$(col 4)")"
printf '  %-44s %8s MB  (target <= 30: %s)\n' "PSS hidden, before any routine" "$(mb "$pss_b")" "$(verdict "$pss_b" 30720)"
printf '  %-44s %8s MB\n' "RSS hidden, after a routine" "$(mb "$(col 6)")"
printf '  %-44s %8s MB  (target <= before + 2: %s)\n' "PSS hidden, after a routine" "$(mb "$pss_a")" \
    "$(verdict "$pss_a" $((${pss_b%.*} + 2048)))"
printf '  %-44s %8s\n' "threads, hidden after a routine" "$(col 8)"
printf '  %-44s %8s\n' "open file descriptors, hidden after a routine" "$(col 9)"
echo "  (first frame: the click to the first panel grab with a picture; grabs come every grab_ms)"
