# The built program in a real X window: a resize lays the bench out for the new width; the
# close box asks "Вы абсолютно уверены?", No keeps the window, Yes ends the program.
# Usage: test_resize_and_close.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
SEND_CLOSE=$2

start_display
start_program "$PROGRAM" || finish
window_geometry "$MAIN_WINDOW"
MENU_H=$((WIN_H - 450))
echo "window ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y; menu bar $MENU_H pixels"

# A pixel of the wire loop's top side (y = 8) that only a layout for a client 1000 pixels
# wide has: between X1 = 453.3 and X2 = 750, right of the 800-pixel loop's corner (600).
PROBE_X=720
PROBE_Y=8
probe() { # probe NAME: the probe pixel of a screenshot
    pixel "$1" $((WIN_X + PROBE_X)) $((WIN_Y + MENU_H + PROBE_Y))
}
painted() { screenshot before && [ "$(probe before)" = "224,224,224" ]; }
check "before the resize the probe shows the window's grey" wait_for "the first frame" 10 painted

xdotool windowsize "$MAIN_WINDOW" 1000 $((600 + MENU_H))
laid_out() { screenshot wide && [ "$(probe wide)" = "128,128,128" ]; }
check "after a resize to 1000 pixels the wire loop's top side reaches x 720" wait_for "the new layout" 10 laid_out
window_geometry "$MAIN_WINDOW"
check "the window took the new width" [ "$WIN_W" -eq 1000 ]
# The loop's right side now runs at x = 750 (below the dial and its needle) and its bottom
# at y = 500.
check "the loop's right side at x 750" [ "$(pixel wide $((WIN_X + 750)) $((WIN_Y + MENU_H + 495)))" = "128,128,128" ]
check "the loop's bottom side at y 500" [ "$(pixel wide $((WIN_X + 600)) $((WIN_Y + MENU_H + 500)))" = "128,128,128" ]

# The window manager's hints: _MOTIF_WM_HINTS = flags, functions, decorations, ...; no
# minimize (function 0x8, decoration 0x20) and no maximize (0x10, 0x40).
motif=$(xprop -id "$MAIN_WINDOW" _MOTIF_WM_HINTS | sed -n 's/.*= *//p')
echo "_MOTIF_WM_HINTS: $motif"
functions=$(echo "$motif" | cut -d, -f2)
decorations=$(echo "$motif" | cut -d, -f3)
check "the title bar offers no minimize or maximize" [ -n "$functions" ] && [ $((functions & 0x18)) -eq 0 ] && [ $((decorations & 0x60)) -eq 0 ]
check "the title bar keeps its close box and system menu" [ -n "$functions" ] && [ $((functions & 0x20)) -ne 0 ] && [ $((decorations & 0x10)) -ne 0 ]

# size_hint NAME: "W by H" of WM_NORMAL_HINTS' minimum or maximum size, or nothing.
size_hint() { xprop -id "$MAIN_WINDOW" WM_NORMAL_HINTS | sed -n "s/.*program specified $1 size: //p"; }
check "unlocked, the window manager may resize the window" [ "$(size_hint maximum)" != "$(size_hint minimum)" ]

# A click on the source picture (client 30, 50) switches the source on and locks the window.
LOCKED_CAPTION="При работе размер окна изменить нельзя!"
xdotool mousemove $((WIN_X + 30)) $((WIN_Y + MENU_H + 50)) click 1
locked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$LOCKED_CAPTION" ]; }
check "the source switched on shows the warning title" wait_for "the locked title" 10 locked
hints_fixed() { [ -n "$(size_hint maximum)" ] && [ "$(size_hint maximum)" = "$(size_hint minimum)" ]; }
check "locked, the minimum and maximum size hints are equal" wait_for "fixed size hints" 10 hints_fixed
echo "locked size hints: minimum $(size_hint minimum), maximum $(size_hint maximum)"
check "locked, the hints hold the window's size" [ "$(size_hint maximum)" = "$WIN_W by $WIN_H" ]
# The lamp (20 × 20 at client 48, 24.2 for this width) is lit.
LAMP_X=$((WIN_X + 58))
LAMP_Y=$((WIN_Y + MENU_H + 34))
screenshot locked
LAMP=$(pixel locked $LAMP_X $LAMP_Y)
echo "lamp centre: $LAMP"
check "the lamp is shown" [ "$LAMP" != "$(pixel before $LAMP_X $LAMP_Y)" ]

BOX=""
find_box() { BOX=$(xdotool search --onlyvisible --name '^На Выход$' 2>/dev/null | head -n 1); [ -n "$BOX" ]; }
no_box() { ! xdotool search --onlyvisible --name '^На Выход$' >/dev/null 2>&1; }
main_shown() { xwininfo -id "$MAIN_WINDOW" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# First close, while the charges run: answer No (Escape picks "Нет").
"$SEND_CLOSE" "$MAIN_WINDOW"
check "the close box asks the question" wait_for "the question box" 10 find_box
xdotool windowfocus --sync "$BOX" 2>/dev/null
xdotool key Escape
check "No closes the question" wait_for "the question to close" 10 no_box
check "after No the program runs on" kill -0 "$APP_PID"
check "after No the main window is still shown" main_shown
check "after No the window is still locked" locked
check "after No the size hints still hold the window's size" hints_fixed
lamp_lit() { screenshot after_no && [ "$(pixel after_no $LAMP_X $LAMP_Y)" = "$LAMP" ]; }
check "after No the lamp is still lit" wait_for "the repaint" 10 lamp_lit
# The charges still run: the screen changes along the wire loop from one moment to the next.
running() {
    screenshot run1
    sleep 0.2
    screenshot run2
    ! cmp -s <(convert "$SHOT_DIR/run1.png" -crop "300x12+$((WIN_X + 453))+$((WIN_Y + MENU_H + 2))" +repage rgb:-) \
        <(convert "$SHOT_DIR/run2.png" -crop "300x12+$((WIN_X + 453))+$((WIN_Y + MENU_H + 2))" +repage rgb:-)
}
check "after No the charges still run along the top wire" wait_for "moving charges" 10 running

# Second close, the charges still running: answer Yes (Return on the default button "Да").
"$SEND_CLOSE" "$MAIN_WINDOW"
check "the close box asks again" wait_for "the question box" 10 find_box
xdotool windowfocus --sync "$BOX" 2>/dev/null
xdotool key Return
check "after Yes the program has ended" wait_for "the program to end" 10 gone
if gone; then
    wait "$APP_PID"
    status=$?
    check "the program ended with status 0" [ "$status" -eq 0 ]
    APP_PID=""
fi

finish
