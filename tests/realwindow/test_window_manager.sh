# The built program under a window manager (Openbox), which frames the window only once it is
# mapped: the window opens with its whole frame, title bar included, centred on the screen.
# Usage: test_window_manager.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1

start_display
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
stop_wm() { kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null; cleanup; }
trap stop_wm EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "the window manager" 10 wm_running || finish
start_program "$PROGRAM" || finish

# The frame: the client's place and size widened by _NET_FRAME_EXTENTS (left, right, top, bottom).
frame() {
    window_geometry "$MAIN_WINDOW"
    local extents
    extents=$(xprop -id "$MAIN_WINDOW" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    [ -n "$extents" ] || return 1
    IFS=, read -r FL FR FT FB <<<"$extents"
    FRAME_X=$((WIN_X - FL))
    FRAME_Y=$((WIN_Y - FT))
    FRAME_W=$((WIN_W + FL + FR))
    FRAME_H=$((WIN_H + FT + FB))
    [ "$FT" -gt 0 ]
}
centred() {
    frame || return 1
    local across=$((2 * FRAME_X + FRAME_W - SCREEN_W)) down=$((2 * FRAME_Y + FRAME_H - SCREEN_H))
    [ "$across" -ge -2 ] && [ "$across" -le 2 ] && [ "$down" -ge -2 ] && [ "$down" -le 2 ]
}
check "the window manager frames the window with a title bar" wait_for "the frame" 10 frame
check "the frame, title bar included, is centred on the screen" wait_for "the centred frame" 10 centred
echo "frame at $FRAME_X,$FRAME_Y size ${FRAME_W}x${FRAME_H} (extents $FL,$FR,$FT,$FB)"
sleep 0.5
check "and stays there" centred

finish
