# The built program under a window manager (Openbox), which frames the window only once it is
# mapped: the window opens with its whole frame, title bar included, centred on the screen. It
# asks for a close box only, and is never sized below its design size. Maximised all the same
# (a double click on its title bar), it keeps its place and size while the source is on, whole
# on the screen, and is maximised as before once the source is off.
# Usage: test_window_manager.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1

start_display
start_window_manager || finish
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

# --- The title bar's boxes ---
# Motif hints: flags, functions (resize 2, move 4, minimise 8, maximise 16, close 32),
# decorations (minimise box 32, maximise box 64). Openbox keeps its boxes whatever a window asks.
IFS=, read -r _ FUNCTIONS DECORATIONS _ < <(xprop -id "$MAIN_WINDOW" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ')
echo "Motif hints: functions $FUNCTIONS, decorations $DECORATIONS"
check "the window asks to be closable" [ $((FUNCTIONS & 32)) -ne 0 ]
check "and neither to be minimised nor maximised" [ $((FUNCTIONS & 24)) -eq 0 ]
check "nor for a minimise or a maximise box" [ $((DECORATIONS & 96)) -eq 0 ]

# --- Never smaller than designed ---
MENU_H=$((WIN_H - 450))
sized() { window_geometry "$MAIN_WINDOW"; [ "$WIN_W" -eq "$1" ] && [ "$WIN_H" -eq "$2" ]; }
xdotool windowsize "$MAIN_WINDOW" 1000 $((600 + MENU_H))
check "resized to 1000 × 600" wait_for "the larger size" 10 sized 1000 $((600 + MENU_H))
xdotool windowsize "$MAIN_WINDOW" 200 100
check "asked for 200 × 100, the client area stops at 800 × 450" wait_for "the smallest size" 10 sized 800 $((450 + MENU_H))
echo "client after asking for 200 × 100: ${WIN_W}x$((WIN_H - MENU_H)) under a ${MENU_H}-pixel menu bar"
screenshot smallest
sleep 0.5
check "and stays so" sized 800 $((450 + MENU_H))

# --- Maximised, then the source switched on and off ---
MAIN_CAPTION="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
LOCKED_CAPTION="При работе размер окна изменить нельзя!"
caption() { xdotool getwindowname "$MAIN_WINDOW"; }
maximised() { xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_VERT && xprop -id "$MAIN_WINDOW" _NET_WM_STATE | grep -q MAXIMIZED_HORZ; }
frame || finish
xdotool mousemove $((FRAME_X + FRAME_W / 2)) $((FRAME_Y + FT / 2)) click --repeat 2 --delay 60 1
check "a double click on the title bar maximises the window" wait_for "the maximised window" 10 maximised
# Maximised: as wide as the screen and reaching its foot, under the title bar.
grown() { window_geometry "$MAIN_WINDOW"; [ "$WIN_W" -eq "$SCREEN_W" ] && [ $((WIN_Y + WIN_H)) -eq "$SCREEN_H" ]; }
wait_for "the maximised size" 10 grown
window_geometry "$MAIN_WINDOW"
MAX_X=$WIN_X MAX_Y=$WIN_Y MAX_W=$WIN_W MAX_H=$WIN_H
echo "maximised: client at $MAX_X,$MAX_Y size ${MAX_W}x$MAX_H"
held() { window_geometry "$MAIN_WINDOW"; [ "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" = "$MAX_X,$MAX_Y,$MAX_W,$MAX_H" ]; }
on_screen() {
    window_geometry "$MAIN_WINDOW"
    [ "$WIN_X" -ge 0 ] && [ "$WIN_Y" -ge 0 ] && [ $((WIN_X + WIN_W)) -le "$SCREEN_W" ] && [ $((WIN_Y + WIN_H)) -le "$SCREEN_H" ]
}
xdotool mousemove $((MAX_X + 30)) $((MAX_Y + MENU_H + 50)) click 1
check "a click on the source switches it on" wait_for "the locked title" 20 [ "$(caption)" = "$LOCKED_CAPTION" ]
check "the window keeps its maximised place and size" wait_for "the held place" 10 held
sleep 1
check "and stays there" held
echo "source on: client at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H"
check "the whole client area is on the screen" on_screen
screenshot locked
# The dial's east mark lies at the right of the client area: the screen shows the bench's grey there.
check "the bench is painted to the screen's right edge" [ "$(pixel locked $((SCREEN_W - 2)) $((MAX_Y + MENU_H + 2)))" = "224,224,224" ]
xdotool mousemove $((MAX_X + 30)) $((MAX_Y + MENU_H + 90)) click 1
check "a second click switches it off" wait_for "the unlocked title" 20 [ "$(caption)" = "$MAIN_CAPTION" ]
check "the window is maximised again" wait_for "the maximised window" 10 maximised
check "at the same place and size" wait_for "the maximised place" 10 held
echo "source off: client at $WIN_X,$WIN_Y size ${WIN_W}x$WIN_H"

finish
