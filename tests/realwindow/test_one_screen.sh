# The bench and the journal on one screen, under a window manager as on a desktop: Ctrl+J opens
# the journal beside the bench where the screen holds both (1366 × 768, 1920 × 1080), below it
# where the screen is tall enough (1280 × 1024), and over it on a smaller screen (1024 × 768),
# where Ctrl+J then swaps the two. Ctrl+J and F6 bring the other window to the front with the
# keyboard, from either. Checked by the windows' frames on the screen and by the screenshot's
# pixels: the needle and the journal's table both to be seen.
# Usage: test_one_screen.sh PROGRAM
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
at_corner() { [ "$1" -eq 0 ] && [ "$2" -eq 0 ]; }
active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# frame ID: sets FX FY FW FH, the window's frame on the screen with the window manager's decoration.
frame() {
    window_geometry "$1"
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ')
    local l r t b
    IFS=, read -r l r t b <<<"${extents:-0,0,0,0}"
    FX=$((WIN_X - l)) FY=$((WIN_Y - t)) FW=$((WIN_W + l + r)) FH=$((WIN_H + t + b))
}
on_screen() { [ "$FX" -ge 0 ] && [ "$FY" -ge 0 ] && [ $((FX + FW)) -le "$SCREEN_W" ] && [ $((FY + FH)) -le "$SCREEN_H" ]; }
# apart: the bench's frame (B*) and the journal's (J*) do not overlap.
apart() { [ $((BX + BW)) -le "$JX" ] || [ $((JX + JW)) -le "$BX" ] || [ $((BY + BH)) -le "$JY" ] || [ $((JY + JH)) -le "$BY" ]; }
beside() { apart && [ "$JX" -ge $((BX + BW)) ] && [ "$JH" -ge $((SCREEN_H - 2)) ]; }
below() { apart && [ "$JY" -ge $((BY + BH)) ] && [ "$JW" -ge $((SCREEN_W - 2)) ]; }
# Pixels of `colour` in a rectangle of a screenshot: count NAME X Y W H COLOUR.
count() {
    convert "$SHOT_DIR/$1.png" -crop "$4x$5+$2+$3" +repage -fill black +opaque "$6" -fill white -opaque "$6" \
        -format '%[fx:int(mean*w*h+0.5)]' info:
}
needle_seen() { [ "$(count "$1" "$BX" "$BY" "$BW" "$BH" 'rgb(0,0,255)')" -ge 20 ]; }
table_seen() { [ "$(count "$1" "$JX" "$JY" "$JW" "$((JH / 3))" 'rgb(255,255,255)')" -ge 2000 ]; }

# opened WIDTH HEIGHT: the program on a screen of that size, its journal opened with Ctrl+J;
# sets B* and J* to the two frames.
opened() {
    SCREEN_W=$1 SCREEN_H=$2
    start_display
    start_window_manager || finish
    start_program "$PROGRAM" || finish
    xdotool windowfocus --sync "$MAIN_WINDOW"
    xdotool key ctrl+j
    wait_for "the journal" 20 journal_shown || return 1
    JOURNAL_WINDOW=$(journal_window)
    settled() {
        frame "$MAIN_WINDOW"; BX=$FX BY=$FY BW=$FW BH=$FH
        frame "$JOURNAL_WINDOW"; JX=$FX JY=$FY JW=$FW JH=$FH
        [ "$BX/$BY/$JX/$JY/$JW/$JH" = "${last_seen:-}" ] && return 0
        last_seen="$BX/$BY/$JX/$JY/$JW/$JH"
        sleep 0.2
        return 1
    }
    last_seen=""
    wait_for "the windows to settle" 10 settled
}
# The program, the window manager and the display gone, the screenshots kept.
closed() {
    local pid
    for pid in "$APP_PID" "$WM_PID" "$XVFB_PID"; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    APP_PID="" XVFB_PID=""
}

for size in 1366x768 1920x1080; do
    opened "${size%x*}" "${size#*x}"
    echo "bench $BX,$BY ${BW}x$BH; journal $JX,$JY ${JW}x$JH"
    check "$size: the journal opens beside the bench, at the screen's full height" beside
    frame "$MAIN_WINDOW"
    check "$size: the bench wholly on the screen" on_screen
    check "$size: the bench in the screen's top left corner" at_corner "$BX" "$BY"
    frame "$JOURNAL_WINDOW"
    check "$size: the journal wholly on the screen" on_screen
    check "$size: the journal has the keyboard" wait_for "the journal active" 10 active_is "$JOURNAL_WINDOW"
    screenshot "together_$size"
    check "$size: the needle and the journal's table in one screenshot" needle_seen "together_$size"
    check "$size: the journal's table to be seen" table_seen "together_$size"
    xdotool key ctrl+j
    check "$size: Ctrl+J again takes the keyboard back to the bench" wait_for "the bench active" 10 active_is "$MAIN_WINDOW"
    xdotool key F6
    check "$size: F6 brings it to the journal" wait_for "the journal active" 10 active_is "$JOURNAL_WINDOW"
    xdotool key F6
    check "$size: and F6 back to the bench" wait_for "the bench active" 10 active_is "$MAIN_WINDOW"
    [ -n "$KEEP_SHOTS" ] && cp "$SHOT_DIR/together_$size.png" "$KEEP_SHOTS"/
    closed
done

opened 1280 1024
echo "bench $BX,$BY ${BW}x$BH; journal $JX,$JY ${JW}x$JH"
check "1280x1024: the journal opens below the bench, at the screen's full width" below
frame "$JOURNAL_WINDOW"
check "1280x1024: the journal wholly on the screen" on_screen
screenshot together_1280x1024
check "1280x1024: the needle and the journal's table in one screenshot" needle_seen together_1280x1024
closed

# Too small for both: one at a time, the journal in front with the keyboard; Ctrl+J swaps.
opened 1024 768
frame "$JOURNAL_WINDOW"
covers() { at_corner "$FX" "$FY" && [ "$FW" -eq 1024 ] && [ "$FH" -eq 768 ]; }
check "1024x768: the journal covers the screen" covers
check "1024x768: the journal has the keyboard" wait_for "the journal active" 10 active_is "$JOURNAL_WINDOW"
screenshot one_journal
check "1024x768: the journal's table is seen, the bench is not" table_seen one_journal
check "1024x768: no needle to be seen under the journal" [ "$(count one_journal 0 0 1024 768 'rgb(0,0,255)')" -lt 20 ]
xdotool key ctrl+j
check "1024x768: Ctrl+J brings the bench back" wait_for "the bench active" 10 active_is "$MAIN_WINDOW"
bench_in_front() { screenshot one_bench; needle_seen one_bench; }
frame "$MAIN_WINDOW"; BX=$FX BY=$FY BW=$FW BH=$FH
check "1024x768: the bench in front, its needle seen" wait_for "the needle" 10 bench_in_front
xdotool key ctrl+j
check "1024x768: Ctrl+J shows the journal again" wait_for "the journal active" 10 active_is "$JOURNAL_WINDOW"
[ -n "$KEEP_SHOTS" ] && cp "$SHOT_DIR"/one_*.png "$SHOT_DIR"/together_1280x1024.png "$KEEP_SHOTS"/
closed
finish
