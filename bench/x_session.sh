# A private X session for the benchmark scripts: Xvfb on a free display, the openbox window
# manager and the tint2 panel as tray host. Sourced, not run. The script sets WORK (a scratch
# folder) and LIMIT_SECONDS (the longest wait); POLL_SECONDS is the pause between two looks.

SESSION_PIDS=()
: "${POLL_SECONDS:=0.05}"

now_ns() { date +%s%N; }

# Waits, looking every POLL_SECONDS, until the command succeeds; fails after LIMIT_SECONDS.
wait_for() {
    local deadline=$(($(now_ns) + LIMIT_SECONDS * 1000000000))
    until "$@"; do
        (($(now_ns) < deadline)) || return 1
        sleep "$POLL_SECONDS"
    done
}

display_known() { [[ -s $WORK/displayfd ]]; }
wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
tray_ready() { xdotool search --classname '^tint2$' >/dev/null 2>&1; }

# Starts the session and exports its DISPLAY; ends the script when a part does not come up.
start_session() {
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$WORK/displayfd" 2>"$WORK/xvfb.log" &
    SESSION_PIDS+=($!)
    wait_for display_known || { echo "Xvfb did not start" >&2; exit 1; }
    DISPLAY=":$(head -n1 "$WORK/displayfd")"
    export DISPLAY
    mkdir -p "$WORK/session-home"
    HOME="$WORK/session-home" openbox >"$WORK/openbox.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for wm_ready || { echo "openbox did not start" >&2; exit 1; }
    HOME="$WORK/session-home" tint2 >"$WORK/tint2.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_for tray_ready || { echo "tint2 did not start" >&2; exit 1; }
}

stop_session() {
    local pid
    for pid in "${SESSION_PIDS[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    wait 2>/dev/null || true
}
