#!/usr/bin/env bash
# Parlio's start-up time and peak memory against a minimal Qt program with the same kind of
# window, measured in the same run on a private X display; then the CPU Parlio uses while its
# window is hidden between two showings.
#
# Usage: bench/startup_memory.sh [BUILD_DIR]   (default: build-bench beside bench/)
# Environment: RUNS (default 5), HIDDEN_SECONDS (default 10).
#
# Needs Xvfb, openbox, tint2 and xdotool. Every program starts with a fresh HOME,
# XDG_CONFIG_HOME, XDG_DATA_HOME and XDG_RUNTIME_DIR, so no earlier profile or running copy can change a run.

set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
BUILD_DIR=$(cd "${1:-$BENCH_DIR/../build-bench}" && pwd)
readonly BENCH_DIR BUILD_DIR
readonly PARLIO="$BUILD_DIR/parlio"
readonly MINIMAL="$BUILD_DIR/parlio_minimal_qt"
readonly RUNS=${RUNS:-5}
readonly HIDDEN_SECONDS=${HIDDEN_SECONDS:-10}
# Between two looks for the window. xdotool's own --sync looks only every half second, far
# coarser than a start-up of about 100 ms, so the script polls by itself.
readonly POLL_SECONDS=0.005
readonly LIMIT_SECONDS=30    # the longest wait for a window to appear or go

for tool in Xvfb openbox tint2 xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
for program in "$PARLIO" "$MINIMAL"; do
    [[ -x $program ]] || { echo "not built: $program" >&2; exit 2; }
done

WORK=$(mktemp -d /tmp/parlio-startup-XXXXXX)
PROGRAM_PID=

cleanup() {
    [[ -n $PROGRAM_PID ]] && kill "$PROGRAM_PID" 2>/dev/null
    stop_session
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=bench/x_session.sh
source "$BENCH_DIR/x_session.sh"

window_visible() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }
window_gone() { ! window_visible "$1"; }

# A fresh home for one start; Parlio's profile goes into it with the given timings.
fresh_home() {
    local clock=$1 remain=$2
    local home
    home=$(mktemp -d "$WORK/home-XXXXXX")
    mkdir -p "$home/config/parlio" "$home/runtime"
    chmod 0700 "$home/runtime"
    printf '[Parlio]\r\nClockInterval=%s\r\nRemainMaximizedInterval=%s\r\nTurnOffBeep=1\r\n' \
        "$clock" "$remain" >"$home/config/parlio/parlio.ini"
    echo "$home"
}

# Starts a program with its own fresh home; PROGRAM_PID is its process.
launch() {
    local home=$1 program=$2
    HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
        "$program" >"$home/out.log" 2>&1 &
    PROGRAM_PID=$!
}

stop_program() {
    kill "$PROGRAM_PID" 2>/dev/null || true
    wait "$PROGRAM_PID" 2>/dev/null || true
    PROGRAM_PID=
}

peak_rss_kib() { awk '/^VmHWM:/ { print $2 }' "/proc/$1/status"; }

# User plus system CPU ticks of a process; the fields after the command name, which is in
# parentheses and may hold spaces.
cpu_ticks() {
    local stat
    stat=$(<"/proc/$1/stat")
    stat=${stat##*) }
    awk '{ print $12 + $13 }' <<<"$stat"
}

# One start: START_MS, the milliseconds to the window being mapped, then PEAK_KIB, the peak
# resident memory after a second of settling.
measure_once() {
    local program=$1 title=$2
    local home start mapped
    home=$(fresh_home 3600000 3600000)
    start=$(now_ns)
    launch "$home" "$program"
    wait_for window_visible "$title" || { echo "$title never appeared" >&2; exit 1; }
    mapped=$(now_ns)
    sleep 1
    START_MS=$(((mapped - start) / 1000000))
    PEAK_KIB=$(peak_rss_kib "$PROGRAM_PID")
    stop_program
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# Parlio shows itself at start for twice RemainMaximizedInterval, then hides until the clock's
# next tick; in between it should sleep.
# HIDDEN_TICKS is what it used in HIDDEN_SECONDS.
measure_hidden_cpu() {
    local home before after
    home=$(fresh_home 60000 1000)
    launch "$home" "$PARLIO"
    wait_for window_visible Parlio || { echo "Parlio never appeared" >&2; exit 1; }
    wait_for window_gone Parlio || { echo "Parlio never hid" >&2; exit 1; }
    before=$(cpu_ticks "$PROGRAM_PID")
    sleep "$HIDDEN_SECONDS"
    window_gone Parlio || { echo "Parlio came back while the test waited" >&2; exit 1; }
    after=$(cpu_ticks "$PROGRAM_PID")
    HIDDEN_TICKS=$((after - before))
    stop_program
}

start_session
echo "display $DISPLAY; $RUNS runs each; ticks are 1/$(getconf CLK_TCK) s"
printf '%-8s %4s %12s %14s\n' program run "start (ms)" "peak RSS (KiB)"

# The two programs alternate, so that a slower moment of the machine falls on both alike.
: >"$WORK/parlio.txt"
: >"$WORK/minimal.txt"
for ((run = 1; run <= RUNS; run++)); do
    for name in minimal parlio; do
        if [[ $name == minimal ]]; then
            measure_once "$MINIMAL" Minimal
        else
            measure_once "$PARLIO" Parlio
        fi
        printf '%-8s %4d %12d %14d\n' "$name" "$run" "$START_MS" "$PEAK_KIB"
        echo "$START_MS $PEAK_KIB" >>"$WORK/$name.txt"
    done
done

measure_hidden_cpu

parlio_ms=$(cut -d' ' -f1 "$WORK/parlio.txt" | median)
minimal_ms=$(cut -d' ' -f1 "$WORK/minimal.txt" | median)
parlio_kib=$(cut -d' ' -f2 "$WORK/parlio.txt" | median)
minimal_kib=$(cut -d' ' -f2 "$WORK/minimal.txt" | median)

echo
awk -v pm="$parlio_ms" -v mm="$minimal_ms" -v pk="$parlio_kib" -v mk="$minimal_kib" 'BEGIN {
    printf "start-up (median): Parlio %.0f ms, minimal %.0f ms, ratio %.2f (goal <= 1.5)\n", pm, mm, pm / mm
    printf "peak RSS (median): Parlio %.1f MiB, minimal %.1f MiB, ratio %.2f (goal <= 1.2)\n", pk / 1024, mk / 1024, pk / mk
}'
echo "CPU while hidden: $HIDDEN_TICKS ticks over $HIDDEN_SECONDS s (goal: 0 or near 0)"
