# The built program against what could crash or freeze it: started with no display it says
# so in Russian and ends with status 1; resized while the overload message is open (no window
# manager holds the locked size) it shows the message once and lives on; thousands of quick
# clicks on the voltammeter and the source leave it answering, the answers shown until two
# seconds after the last click; resized while the charges run, it is laid out cleanly for the
# new size once the source is off.
# Usage: test_storms.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1

# --- No display ---
for display in "" ":999"; do
    status=0
    DISPLAY=$display WAYLAND_DISPLAY='' "$PROGRAM" >"$SHOT_DIR/nodisplay.out" 2>"$SHOT_DIR/nodisplay.err" || status=$?
    check "with DISPLAY='$display' the program ends with status 1" [ "$status" -eq 1 ]
    check "and says in Russian that there is no display" grep -q 'нет графического дисплея' "$SHOT_DIR/nodisplay.err"
done

start_display
start_program "$PROGRAM" || finish
client_origin
xdotool windowfocus --sync "$MAIN_WINDOW"

MAIN_CAPTION="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
LOCKED_CAPTION="При работе размер окна изменить нельзя!"
caption() { xdotool getwindowname "$MAIN_WINDOW"; }
locked() { [ "$(caption)" = "$LOCKED_CAPTION" ]; }
unlocked() { [ "$(caption)" = "$MAIN_CAPTION" ]; }
alive() { kill -0 "$APP_PID" 2>/dev/null; }
boxes() { xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null | wc -l; }
one_box() { [ "$(boxes)" -eq 1 ]; }
no_box() { [ "$(boxes)" -eq 0 ]; }
at() { xdotool mousemove $((CX + $1)) $((CY + $2)); }
cyan_shown() { # the answers' light cyan below the voltammeter
    screenshot answers
    convert "$SHOT_DIR/answers.png" -crop "170x65+$((CX + 160))+$((CY + 365))" +repage txt:- | grep -qi '#C0FFFF'
}
answers_hidden() { ! cyan_shown; }
painted() { screenshot start && [ "$(pixel start $((CX + 790)) $((CY + 440)))" = "224,224,224" ]; }
wait_for "the first frame" 10 painted

# --- Resized while the overload message is open ---
# Rheostat 5 Ω, internal resistance 0 Ω, 8 V: 1.6 A as soon as the source is on.
xdotool key Home Right Right Right Right Right Tab Tab Home
at 30 50
xdotool click 1
check "the overload message opens" wait_for "the message" 10 one_box
xdotool windowsize "$MAIN_WINDOW" 900 $((500 + MENU_H))
sleep 0.5
xdotool windowsize "$MAIN_WINDOW" 1000 $((560 + MENU_H))
sleep 1
check "two resizes behind it raise no second message" one_box
check "the program lives" alive
xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Ошибка$' | head -n 1)" 2>/dev/null
xdotool key Return
check "answered, the message closes" wait_for "the message to close" 10 no_box
check "the source is off" wait_for "the unlocked title" 10 unlocked
sleep 1
check "no message follows" no_box
check "the program lives on" alive
# Laid out for the new size: the loop's top side reaches x 720 (right of a 800-wide loop's 600).
laid_out() { screenshot resized && [ "$(pixel resized $((CX + 720)) $((CY + 8)))" = "128,128,128" ]; }
check "the bench is laid out for the new width" wait_for "the new layout" 10 laid_out
xdotool windowsize --sync "$MAIN_WINDOW" 800 $((450 + MENU_H))
wait_for "the design size" 10 painted
# The rheostat back to 100 Ω: the storms below never overload.
at 260 28
xdotool click 1 key End

# --- Thousands of quick clicks on the voltammeter ---
at 60 250
xdotool click --repeat 3000 --delay 1 1
check "after 3000 quick clicks on the voltammeter the program lives" alive
check "the answers stand after the last click" cyan_shown
check "and go two seconds later" wait_for "the answers to go" 10 answers_hidden

# --- Thousands of quick clicks on the source ---
at 30 50
xdotool click --repeat 2000 --delay 1 1
check "after 2000 quick clicks on the source the program lives" alive
# The clicks queued behind the storm are handled in turn: once two Tabs move the focus mark
# (left of the wire loop, where no charge runs), the storm is over.
controls() {
    screenshot controls
    convert "$SHOT_DIR/controls.png" -crop "350x360+$CX+$CY" +repage rgb:- | md5sum
}
quiet=$(controls)
xdotool key Tab Tab
settled() { [ "$(controls)" != "$quiet" ]; }
check "the program answers the keyboard after the storm" wait_for "the storm to be handled" 120 settled
# Two presses close in time make a double-click, which the bench takes as one click, but only
# when the second lands near the first: Qt starts the double-click interval afresh when the
# pointer moves further than its double-click distance (5 pixels). So each click on the source
# after this one lands 20 pixels or more from the last, however quickly it follows.
SOURCE_Y=30
click_apart() {
    SOURCE_Y=$((100 - SOURCE_Y))
    at 30 "$SOURCE_Y"
    xdotool click 1
}
before=$(caption)
xdotool click 1
toggled() { [ "$(caption)" != "$before" ]; }
check "a click on the source still switches it" wait_for "the other state" 20 toggled
if locked; then
    click_apart
    wait_for "the unlocked title" 20 unlocked
fi
check "the source can be switched off" unlocked
click_apart
check "and on" wait_for "the locked title" 20 locked
click_apart
check "and off again" wait_for "the unlocked title" 20 unlocked

# --- Resized while the charges run (no window manager holds the locked size), then off ---
# A fresh layout for a 1000 × 600 client has no dial at (600, 24), where the 800-pixel dial's
# scale ring lay.
old_ring() { screenshot ring && [ "$(pixel ring $((CX + 600)) $((CY + 24)))" != "224,224,224" ]; }
check "the 800-pixel dial's scale ring passes through (600, 24)" old_ring
click_apart
wait_for "the locked title" 20 locked
xdotool windowsize "$MAIN_WINDOW" 1000 $((600 + MENU_H))
new_loop() { screenshot running && [ "$(pixel running $((CX + 720)) $((CY + 8)))" != "224,224,224" ]; }
check "resized while the charges run, the loop follows the new width" wait_for "the new loop" 20 new_loop
xdotool click 1
check "the source goes off" wait_for "the unlocked title" 20 unlocked
clean_layout() {
    screenshot clean && [ "$(pixel clean $((CX + 600)) $((CY + 24)))" = "224,224,224" ] &&
        [ "$(pixel clean $((CX + 720)) $((CY + 8)))" = "128,128,128" ] &&
        [ "$(pixel clean $((CX + 750)) $((CY + 495)))" = "128,128,128" ]
}
check "once the charges stop, one clean layout for the new size: no old dial beneath it" wait_for "the clean layout" 20 clean_layout

finish
