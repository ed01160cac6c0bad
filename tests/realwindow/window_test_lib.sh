# Shared by the real-window tests: a private Xvfb, the program started in it, waiting with a
# deadline, screenshots and pixels, and the pass/fail tally. Source it; call start_display,
# then start_program.

PASSED=0
FAILED=0
APP_PID=""
XVFB_PID=""
BUS_PID=""
SHOT_DIR=$(mktemp -d)
SCREEN_W=1280
SCREEN_H=1024
# The program's data (the draft of an unsaved journal) in the test's own folder, never the user's.
export XDG_DATA_HOME=$SHOT_DIR/data

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null
    [ -n "$BUS_PID" ] && kill "$BUS_PID" 2>/dev/null
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
    fi
    rm -rf "$SHOT_DIR"
}
trap cleanup EXIT

check() { # check "what" command...
    local what=$1
    shift
    if "$@"; then
        PASSED=$((PASSED + 1))
        echo "PASS: $what"
    else
        FAILED=$((FAILED + 1))
        echo "FAIL: $what"
    fi
}

finish() {
    [ $((PASSED + FAILED)) -gt 0 ] || FAILED=1
    echo "$PASSED passed, $FAILED failed"
    [ "$FAILED" -eq 0 ]
    exit $?
}

start_display() {
    # The server takes a free display itself and writes its number once it listens: a display
    # whose old server (another test's, just told to go) still holds it is never taken, as a
    # check for its lock file beforehand could. Without -noreset the server starts itself
    # afresh whenever its last client leaves, and the program, connecting just after the check
    # below has left, finds no server for that moment and cannot start.
    Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp 3>"$SHOT_DIR/display" >/dev/null 2>&1 &
    XVFB_PID=$!
    display_ready() { grep -q '^[0-9]' "$SHOT_DIR/display"; }
    wait_for "the display" 10 display_ready || { echo "FAIL: no display"; exit 1; }
    export DISPLAY=":$(head -n 1 "$SHOT_DIR/display")"
    xdpyinfo >/dev/null 2>&1 || { echo "FAIL: display $DISPLAY does not answer"; exit 1; }
}

# start_window_manager: Openbox on the display, as on a desktop; it is told to go on exit.
start_window_manager() {
    openbox --sm-disable >/dev/null 2>&1 &
    WM_PID=$!
    stop_wm() { kill "$WM_PID" 2>/dev/null; wait "$WM_PID" 2>/dev/null; cleanup; }
    trap stop_wm EXIT
    wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
    wait_for "the window manager" 10 wm_running
}

# wait_for "what" seconds command...: polls until the command succeeds or the deadline passes.
wait_for() {
    local what=$1 seconds=$2
    shift 2
    local deadline=$(($(date +%s%N) + seconds * 1000000000))
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
        if "$@"; then return 0; fi
        sleep 0.02
    done
    echo "timed out after ${seconds}s waiting for $what"
    return 1
}

# start_program PROGRAM [TITLE [ARGUMENT...]]: sets APP_PID and MAIN_WINDOW, the window whose
# title TITLE (a pattern) matches, the Russian bench's by default, and STARTED_NS; the program
# is given the arguments after the title.
start_program() {
    STARTED_NS=$(date +%s%N)
    local program title=${2:-Моделирование}
    program=$(realpath "$1")
    (cd "$SHOT_DIR" && exec "$program" "${@:3}") >"$SHOT_DIR/program.log" 2>&1 &
    APP_PID=$!
    MAIN_WINDOW=""
    find_main() { MAIN_WINDOW=$(xdotool search --onlyvisible --name "$title" 2>/dev/null | head -n 1); [ -n "$MAIN_WINDOW" ]; }
    wait_for "the main window" 20 find_main
}

screenshot() { # screenshot NAME: the whole screen as $SHOT_DIR/NAME.png
    import -window root "$SHOT_DIR/$1.png"
}

pixel() { # pixel NAME X Y: prints r,g,b of a screenshot pixel
    convert "$SHOT_DIR/$1.png" -format '%[fx:int(255*p{'"$2,$3"'}.r)],%[fx:int(255*p{'"$2,$3"'}.g)],%[fx:int(255*p{'"$2,$3"'}.b)]' info:
}

window_geometry() { # sets WIN_X WIN_Y WIN_W WIN_H of a window id
    eval "$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {print "WIN_X=" $4} /Absolute upper-left Y/ {print "WIN_Y=" $4} /Width:/ {print "WIN_W=" $2} /Height:/ {print "WIN_H=" $2}')"
}

client_origin() { # sets MENU_H and the client area's screen origin CX, CY of the main window (450 high)
    window_geometry "$MAIN_WINDOW"
    MENU_H=$((WIN_H - 450))
    CX=$WIN_X
    CY=$((WIN_Y + MENU_H))
}

# The accessibility bus of the test's own session bus (the script runs under dbus-run-session),
# through which the tests read what the bench's windows say.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    BUS_PID=$!
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

box() { # box TITLE: the shown window whose title is exactly TITLE, such as a message box
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1
}
box_shown() { [ -n "$(box "$1")" ]; }
box_gone() { [ -z "$(box "$1")" ]; }
menu_open() { # a menu of the program is open: a shown window of its own other than the main one
    xdotool search --onlyvisible --class tangent-galvanometer 2>/dev/null | grep -qvx "$MAIN_WINDOW"
}

says() { # says WINDOW TEXT...: the window titled WINDOW says each text, read through AT-SPI
    local window=$1 said text
    shift
    said=$(/usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/atspi_texts.py" "$window")
    for text in "$@"; do
        grep -qxF -- "$text" <<<"$said" || { echo "«$window» does not say «$text»; it says:"; echo "$said"; return 1; }
    done
}

# The measurement journal's window and the program's gone, and the file dialogs the journal
# opens.
JOURNAL="Журнал измерений"
journal_window() { xdotool search --onlyvisible --name "^$JOURNAL\$" 2>/dev/null | head -n 1; }
journal_shown() { [ -n "$(journal_window)" ]; }
to_journal() { xdotool windowfocus --sync "$(journal_window)" 2>/dev/null; }
gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
# file_dialog TITLE PATH: types PATH into the file dialog titled TITLE and accepts it.
file_dialog() {
    wait_for "the file dialog «$1»" 20 box_shown "$1" || return 1
    xdotool windowfocus --sync "$(box "$1")" 2>/dev/null
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    xdotool key Return
    wait_for "the file dialog to close" 20 box_gone "$1"
}
