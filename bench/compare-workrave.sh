#!/usr/bin/env bash
# Pause WELL and workrave side by side on one private display (no window manager,
# PulseAudio null sink, one D-Bus session bus for both), runs interleaved A B A B:
#
#   bench/compare-workrave.sh [--quick] [path/to/pausewell]
#
# Per run of each program: exec to its first window mapped; CPU time (user +
# system) and PSS 5 s after exec; CPU time over the next 30 s, left alone. Prints
# each run, then each figure's medians and their ratio (Pause WELL / workrave).
# workrave is installed with apt here if it is missing: only this benchmark needs
# it, never a test. --quick: 2 runs of each, 10 s idle.
set -uo pipefail

repo=$(cd "$(dirname "$0")/.." && pwd)
runs=5 idle=30
if [ "${1:-}" = --quick ]; then
    runs=2 idle=10
    shift
fi
runs=${BENCH_RUNS:-$runs}
# shellcheck source=bench/lib.sh
source "$repo/bench/lib.sh"
bench_program compare-workrave.sh "${1:-$repo/build/bin/pausewell}"
if ! command -v workrave >/dev/null; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get install -y --no-install-recommends workrave >&2 ||
        { echo "compare-workrave.sh: cannot install workrave" >&2 && exit 1; }
fi

export PAUSEWELL_TEST_WM=${PAUSEWELL_TEST_WM:-none}
# shellcheck source=scripts/headless-session.sh
source "$repo/scripts/headless-session.sh"
start_headless_session || exit 1

pid='' bus_pid=''
trap 'end_bench "$pid"' EXIT
trap 'exit 130' INT TERM

# workrave wants a session bus (and its settings through it); Pause WELL uses one
# when it is there.
start_session_bus

hz=$(getconf CLK_TCK)
any_window() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1; }
ms_of_ticks() { echo $(($1 * 1000 / hz)); }

# measure NAME COMMAND...: one run; prints "map_ms start_ms pss_kB idle_ms".
measure() {
    local name=$1 t0 win='' deadline start pss c0 c1
    shift
    # A fresh home and runtime folder: no settings, lock or history from a run before.
    local home="$HEADLESS_DIR/$name-$run"
    mkdir -p "$home/runtime" && chmod 700 "$home/runtime"
    t0=$(now_ns)
    HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$home/runtime" \
        "$@" >"$home.log" 2>&1 {nap_fd}<&- &
    pid=$!
    deadline=$((t0 + 60000000000))
    until [ -n "$win" ]; do
        win=$(any_window "$pid")
        [ -n "$win" ] && break
        kill -0 "$pid" 2>/dev/null || {
            echo "compare-workrave.sh: $name ended: $(tail -3 "$home.log")" >&2
            exit 1
        }
        [ "$(now_ns)" -lt "$deadline" ] || {
            echo "compare-workrave.sh: no window from $name after 60 s" >&2
            exit 1
        }
        sleep 0.005
    done
    local map_ms=$((($(now_ns) - t0) / 1000000))
    sleep "$(awk -v w=$((t0 / 1000000 + 5000 - $(now_ms))) 'BEGIN {print (w > 0 ? w / 1000 : 0)}')"
    start=$(cpu_ticks "$pid")
    read -r _ pss <<<"$(memory "$pid")"
    c0=$(cpu_ticks "$pid")
    sleep "$idle"
    c1=$(cpu_ticks "$pid")
    kill -TERM "$pid"
    wait "$pid" 2>/dev/null
    pid=
    echo "$map_ms $(ms_of_ticks "$start") $pss $(ms_of_ticks $((c1 - c0)))"
}

ours="$HEADLESS_DIR/pausewell" theirs="$HEADLESS_DIR/workrave"
: >"$ours"
: >"$theirs"
echo "pausewell: $bin"
echo "workrave: $(command -v workrave) ($(dpkg-query -W -f '${Version}' workrave 2>/dev/null))"
echo "runs: $runs of each, interleaved; idle period ${idle}s; display $DISPLAY, window manager: $HEADLESS_WM;" \
    "$(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-4s %-10s %8s %9s %8s %8s\n' run program map_ms start_ms pss_kB idle_ms
for run in $(seq 1 "$runs"); do
    for program in pausewell workrave; do
        if [ "$program" = pausewell ]; then
            figures=$(measure pausewell "$bin") || exit 1
            echo "$figures" >>"$ours"
        else
            figures=$(measure workrave workrave) || exit 1
            echo "$figures" >>"$theirs"
        fi
        read -r -a f <<<"$figures"
        printf '%-4s %-10s %8s %9s %8s %8s\n' "$run" "$program" "${f[@]}"
    done
done

col() { awk -v c="$2" '{print $c}' "$1" | median; }
row() {
    local x y
    x=$(col "$ours" "$2") y=$(col "$theirs" "$2")
    printf '  %-34s %10s %10s %8s\n' "$1" "$x" "$y" "$(awk -v x="$x" -v y="$y" 'BEGIN {print (y > 0 ? sprintf("%.2f", x / y) : "-")}')"
}
echo
echo "medians over $runs runs (load now $(cut -d' ' -f1-3 /proc/loadavg)):"
printf '  %-34s %10s %10s %8s\n' "" pausewell workrave ratio
row "exec to window mapped, ms" 1
row "start-up CPU, 5 s after exec, ms" 2
row "PSS 5 s after exec, kB" 3
row "CPU over ${idle} s left alone, ms" 4
