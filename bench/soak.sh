#!/usr/bin/env bash
# Parlio left running at its shortest cycle for a while on a private X display: its resident
# memory, sampled every 30 seconds, must stay flat over hundreds of appearances and hides.
#
# Usage: bench/soak.sh [MINUTES] [BUILD_DIR]   (defaults: 20, build-bench beside bench/)
# Environment: CLOCK_MS (default 2000), REMAIN_MS (default 1000), SAMPLE_SECONDS (default 30),
#              GROWTH_KIB (default 1024: the most the memory may grow and still count as flat).
#
# Needs Xvfb, openbox, tint2 and xdotool. Parlio runs with a fresh HOME, XDG_CONFIG_HOME, XDG_DATA_HOME and
# XDG_RUNTIME_DIR, a quotation file of 5,000 lines shown in file order (so the profile's
# LastDisplayed counts the appearances) and no sound server (the tone is tried and fails fast).

set -euo pipefail

BENCH_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
readonly BENCH_DIR
readonly MINUTES=${1:-20}
BUILD_DIR=$(cd "${2:-$BENCH_DIR/../build-bench}" && pwd)
readonly BUILD_DIR
readonly PARLIO="$BUILD_DIR/parlio"
readonly CLOCK_MS=${CLOCK_MS:-2000}  # a timer period below one second is taken as one second
readonly REMAIN_MS=${REMAIN_MS:-1000}
readonly SAMPLE_SECONDS=${SAMPLE_SECONDS:-30}
readonly GROWTH_KIB=${GROWTH_KIB:-1024}
readonly LIMIT_SECONDS=30  # the longest wait for the session or the window

for tool in Xvfb openbox tint2 xdotool; do
    command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done
[[ -x $PARLIO ]] || { echo "not built: $PARLIO" >&2; exit 2; }
[[ $MINUTES =~ ^[0-9]+$ ]] && ((MINUTES > 0)) || { echo "minutes: a whole number above 0" >&2; exit 2; }

WORK=$(mktemp -d /tmp/parlio-soak-XXXXXX)
PARLIO_PID=

cleanup() {
    [[ -n $PARLIO_PID ]] && kill "$PARLIO_PID" 2>/dev/null
    stop_session
    rm -rf "$WORK"
}
trap cleanup EXIT
# shellcheck source=bench/x_session.sh
source "$BENCH_DIR/x_session.sh"

now_s() { date +%s; }
window_visible() { xdotool search --onlyvisible --pid "$PARLIO_PID" --name '^Parlio$' >/dev/null 2>&1; }

start_session

home="$WORK/home"
mkdir -p "$home/config/parlio" "$home/runtime"
chmod 0700 "$home/runtime"
for ((i = 1; i <= 5000; i++)); do
    printf 'Quotation number %d, long enough to wrap over a line or two of the window.\t- Author %d\r\n' "$i" "$i"
done >"$home/quotes.txt"
printf '[Parlio]\r\nFilePath2=%s\r\nClockInterval=%s\r\nRemainMaximizedInterval=%s\r\nReadSequential=1\r\nTurnOffBeep=0\r\nLastDisplayed=0\r\n' \
    "$home/quotes.txt" "$CLOCK_MS" "$REMAIN_MS" >"$home/config/parlio/parlio.ini"

HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    PULSE_SERVER="unix:$home/no-sound-server" "$PARLIO" >"$home/out.log" 2>&1 &
PARLIO_PID=$!
wait_for window_visible || { echo "Parlio never appeared" >&2; cat "$home/out.log" >&2; exit 1; }

rss_kib() { awk '/^VmRSS:/ { print $2 }' "/proc/$PARLIO_PID/status"; }
appearances() {
    sed -n 's/^LastDisplayed=\([0-9]*\).*/\1/p' "$home/config/parlio/parlio.ini" | tr -d '\r'
}

echo "Parlio $PARLIO, every ${CLOCK_MS} ms for ${REMAIN_MS} ms, ${MINUTES} min, RSS every ${SAMPLE_SECONDS} s"
printf '%8s %10s %12s\n' "seconds" "RSS MiB" "appearances"
samples=()
start=$(now_s)
end=$((start + MINUTES * 60))
while :; do
    sleep "$SAMPLE_SECONDS"
    kill -0 "$PARLIO_PID" 2>/dev/null || { echo "Parlio ended early" >&2; cat "$home/out.log" >&2; exit 1; }
    kib=$(rss_kib)
    samples+=("$kib")
    printf '%8d %10.1f %12s\n' $(($(now_s) - start)) "$(bc -l <<<"$kib / 1024")" "$(appearances)"
    (($(now_s) < end)) || break
done

# Flat: the last sample is no more than GROWTH_KIB above the first, and the samples of the
# second half are no higher on average than those of the first half by more than that either.
first=${samples[0]}
last=${samples[-1]}
peak=$(printf '%s\n' "${samples[@]}" | sort -n | tail -n1)
half=$((${#samples[@]} / 2))
mean() { awk '{ s += $1 } END { printf "%d", NR ? s / NR : 0 }'; }
early=$(printf '%s\n' "${samples[@]:0:$((half > 0 ? half : 1))}" | mean)
late=$(printf '%s\n' "${samples[@]:$half}" | mean)
verdict=flat
if ((last - first > GROWTH_KIB || late - early > GROWTH_KIB)); then
    verdict=GROWING
fi
printf 'RSS first %.1f MiB, last %.1f MiB, peak %.1f MiB; mean of first half %.1f, second half %.1f MiB\n' \
    "$(bc -l <<<"$first / 1024")" "$(bc -l <<<"$last / 1024")" "$(bc -l <<<"$peak / 1024")" \
    "$(bc -l <<<"$early / 1024")" "$(bc -l <<<"$late / 1024")"
echo "appearances: $(appearances) in $(($(now_s) - start)) s; memory: $verdict (limit +$((GROWTH_KIB)) KiB)"
[[ $verdict == flat ]]
