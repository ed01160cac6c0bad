# The built program in a real X window: it maps its main window quickly, titled with the
# design caption, with an 800 × 450 client area on the bench's grey, centred on the screen.
# Usage: test_startup_window.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1

start_display
start_program "$PROGRAM" || finish
MAPPED_MS=$((($(date +%s%N) - STARTED_NS) / 1000000))
echo "main window mapped ${MAPPED_MS} ms after start"
check "the window maps within two seconds" [ "$MAPPED_MS" -lt 2000 ]

check "title is the design caption" [ "$(xdotool getwindowname "$MAIN_WINDOW")" = \
    "Моделирование определения горизонтальной составляющей индукции магнитного поля Земли" ]

window_geometry "$MAIN_WINDOW"
echo "window at $WIN_X,$WIN_Y size ${WIN_W}x${WIN_H}"
check "window is 800 pixels wide" [ "$WIN_W" -eq 800 ]
check "window is centred across" [ $((2 * WIN_X + WIN_W - SCREEN_W)) -ge -2 ] && [ $((2 * WIN_X + WIN_W - SCREEN_W)) -le 2 ]
check "window is centred down" [ $((2 * WIN_Y + WIN_H - SCREEN_H)) -ge -2 ] && [ $((2 * WIN_Y + WIN_H - SCREEN_H)) -le 2 ]

# The client area is the grey run at the bottom of the window's right-hand column, below
# the menu bar.
sleep_until_painted() { screenshot start && [ "$(pixel start $((WIN_X + 795)) $((WIN_Y + WIN_H - 2)))" = "224,224,224" ]; }
wait_for "the first painted frame" 10 sleep_until_painted
column=$(convert "$SHOT_DIR/start.png" -crop "1x${WIN_H}+$((WIN_X + 795))+${WIN_Y}" +repage txt:- |
    sed -n 's/^[0-9]*,[0-9]*: *(\([0-9]*\),\([0-9]*\),\([0-9]*\)).*/\1,\2,\3/p')
grey_rows=$(echo "$column" | tac | awk '$0 == "224,224,224" { n++; next } { exit } END { print n + 0 }')
echo "client area height from the screenshot: $grey_rows"
check "client area is 450 pixels high on the bench's grey" [ "$grey_rows" -eq 450 ]
check "client background is RGB(224, 224, 224)" [ "$(pixel start $((WIN_X + 790)) $((WIN_Y + WIN_H - 100)))" = "224,224,224" ]

finish
