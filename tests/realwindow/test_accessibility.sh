# The bench as a student who cannot see the screen or use a mouse meets it: the program in a
# private Xvfb with a window manager (which makes the window the active one, as a desktop
# does) and a private session bus with the accessibility bus, read through AT-SPI and driven
# from the keyboard alone (atspi_bench.py says what is checked).
# Usage: test_accessibility.sh PROGRAM
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)

start_display
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
start_accessibility_bus
stop_all() { kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null; cleanup; }
trap stop_all EXIT
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
wait_for "the window manager" 10 wm_running || finish
start_program "$1" || finish
/usr/bin/python3 "$HERE/atspi_bench.py"
check "the bench reads and works as it should through AT-SPI and the keyboard" [ $? -eq 0 ]
finish
