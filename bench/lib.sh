# shellcheck shell=bash disable=SC2034 # the points below are read by the benchmarks
# Sourced by the benchmarks: reading the program from outside (its window, memory,
# CPU time, threads) and the medians they print. The window is found by its title
# and its corner read from the X server, so nothing depends on the screen size.

# bench_program SCRIPT PATH: sets bin to the program at PATH, which must have the
# media beside it (the `media` target).
bench_program() {
    bin=$(readlink -f "$2")
    [ -x "$bin" ] || {
        echo "$1: no program at $2" >&2
        exit 1
    }
    [ -s "$(dirname "$bin")/Stretch/tada.wav" ] || {
        echo "$1: the media is missing beside $bin (build the media first)" >&2
        exit 1
    }
}

# A session bus of our own, as a desktop session has one: without it the first
# D-Bus call launches one (dbus-launch), which no desktop start pays for.
start_session_bus() {
    read -r DBUS_SESSION_BUS_ADDRESS bus_pid < <(dbus-daemon --session --fork --print-address=1 --print-pid=1 | paste -s -d ' ')
    export DBUS_SESSION_BUS_ADDRESS
}

# end_bench PID...: ends the programs still running, the session bus and the
# headless session.
end_bench() {
    local p
    for p in "$@"; do
        [ -n "$p" ] && kill -0 "$p" 2>/dev/null && kill -TERM "$p" 2>/dev/null && wait "$p" 2>/dev/null
    done
    [ -n "${bus_pid:-}" ] && kill "$bus_pid" 2>/dev/null
    stop_headless_session
}

now_ns() { date +%s%N; }
now_us() { echo "${EPOCHREALTIME/./}"; } # without a process of its own

# map_watch FILE: from now on, the time (ns) each window is mapped on the display
# goes into FILE as the display reports it (polling for the window would add the
# poller's own start-up, several ms, to each figure); watch_pid is the watcher.
# Where the system allows it, the watcher runs at a real-time priority: the
# program it watches, busy on every core right after its map, must not delay the
# reading. Returns once the watcher is listening.
map_watch() {
    local ready="$1.ready" out reader
    : >"$1"
    rm -f "$ready"
    exec {out}> >(while read -r line; do
        case $line in
        PropertyNotify*) : >"$ready" ;;
        MapNotify*) echo "${EPOCHREALTIME/./}000" >>"$1" ;; # no subshell: no fork
        esac
    done)
    reader=$!
    xev -root -event substructure -event property >&"$out" 2>/dev/null {nap_fd}<&- &
    watch_pid=$!
    exec {out}>&- # the reader ends when the watcher does
    chrt -f -p 50 "$watch_pid" >/dev/null 2>&1 && chrt -f -p 50 "$reader" >/dev/null 2>&1
    until [ -e "$ready" ]; do
        xprop -root -f PAUSEWELL_BENCH 8s -set PAUSEWELL_BENCH ready
        sleep 0.01
    done
}
now_ms() { echo $(($(now_ns) / 1000000)); }

# nap SECONDS: sleeps without starting a process (a read that times out on a pipe
# nobody writes to), for polls that must not load the machine they measure. The
# programs measured are started without that pipe ({nap_fd}<&-): it is not theirs
# and would count among their open files.
exec {nap_fd}<> <(:)
nap() { read -rt "$1" -u "$nap_fd" _ || :; }

# wait_until SECONDS COMMAND...: polls every 20 ms.
wait_until() {
    local deadline=$(($(now_ms) + $1 * 1000))
    shift
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.02
    done
}

# visible PID: the program's window once it is mapped, else nothing.
visible() { xdotool search --onlyvisible --pid "$1" --name '^Pause WELL$' 2>/dev/null | head -n 1; }
map_state() { xwininfo -id "$1" 2>/dev/null | awk '/Map State:/ {print $NF}'; }
# window_corner WIN: "X Y" of its top-left corner on the screen.
window_corner() {
    xwininfo -id "$1" | awk '/Absolute upper-left X:/ {x=$NF} /Absolute upper-left Y:/ {y=$NF} END {print x, y}'
}

# Points inside the window, from its top-left corner: the middles of Start and
# Remind, and the video panel.
START_DX=48 START_DY=222
REMIND_DX=105 REMIND_DY=222
PANEL_DX=221 PANEL_DY=41 PANEL_W=201 PANEL_H=193

# "RSS PSS" in kB.
memory() { awk '/^Rss:/ {r=$2} /^Pss:/ {p=$2} END {print r, p}' "/proc/$1/smaps_rollup"; }

# utime+stime of all threads, in clock ticks (the fields after the command name).
cpu_ticks() { sed 's/^.*) //' "/proc/$1/stat" | awk '{print $12 + $13}'; }

# "NS THREADS": time on a CPU in ns of the threads alive now (the scheduler's own
# count, finer than clock ticks) and their ids. Two readings with the same ids
# give the time spent between them; with other ids, threads came or went.
cpu_ns() {
    local task ns=0 ids='' run
    for task in /proc/"$1"/task/*; do
        read -r run _ <"$task/schedstat" 2>/dev/null || continue
        ns=$((ns + run)) ids+=${task##*/},
    done
    echo "$ns $ids"
}

# Context switches of the main (UI) thread: each is a wake.
switches_main() { awk '/ctxt_switches:/ {n += $2} END {print n}' "/proc/$1/status"; }

thread_count() { find "/proc/$1/task" -mindepth 1 -maxdepth 1 | wc -l; }
fd_count() { find "/proc/$1/fd" -mindepth 1 -maxdepth 1 | wc -l; }

# other_threads PID: the names of its threads that are not Qt's own (the main
# thread, the X event reader, the D-Bus connection and Qt's thread pool), one a line.
other_threads() {
    local main
    main=$(tr -d '\n' <"/proc/$1/comm")
    cat /proc/"$1"/task/*/comm 2>/dev/null |
        grep -vE "^($main|QXcbEventQueue|QDBusConnection|Thread \(pooled\))$"
}

# median: of the numbers on stdin, one a line.
median() { sort -n | awk '{v[NR] = $1} END {if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
