# The built program under a real mouse and keyboard: the focus mark follows Tab; one wheel
# notch and one arrow click move a slider by one step and give at most one message, however
# long the message stays open; a click on the ammeter does nothing; a double-click on the
# source or the switch clicks once; no slider has a context menu or another control's
# tooltip; the authors window is grey throughout; a window wider than 16:9 shows the whole bench.
# Usage: test_mouse_and_keyboard.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
SEND_CLOSE=$2
SCREEN_W=2000
SCREEN_H=1100

start_display
start_program "$PROGRAM" || finish
client_origin
echo "client at $CX,$CY"
xdotool windowfocus --sync "$MAIN_WINDOW"

MAIN_CAPTION="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
LOCKED_CAPTION="При работе размер окна изменить нельзя!"
at() { xdotool mousemove $((CX + $1)) $((CY + $2)); } # at X Y: the pointer to a client pixel
locked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$LOCKED_CAPTION" ]; }
unlocked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$MAIN_CAPTION" ]; }
boxes() { xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null | wc -l; }
one_box() { [ "$(boxes)" -eq 1 ]; }
no_box() { [ "$(boxes)" -eq 0 ]; }
answer_box() { # Return on the one message box's OK
    xdotool windowfocus --sync "$(xdotool search --onlyvisible --name '^Ошибка$' | head -n 1)" 2>/dev/null
    xdotool key Return
    wait_for "the message to close" 10 no_box
}
crop() { # crop NAME X Y W H: the client rectangle's pixels in a fresh screenshot, as text
    screenshot "$1"
    convert "$SHOT_DIR/$1.png" -crop "$4x$5+$((CX + $2))+$((CY + $3))" +repage rgb:- | md5sum
}
# An action whose effect shows on the screen; once it shows, every event sent before it
# has been handled. $1 is the rectangle to watch, the rest the xdotool arguments.
handled_after() {
    local area=$1
    shift
    local before
    before=$(crop sync $area)
    xdotool "$@"
    changed() { [ "$(crop sync $area)" != "$before" ]; }
    wait_for "the screen to answer" 10 changed
}

# Where the controls lie in a client 800 pixels wide.
RHEOSTAT_BAR="196 22 128 12"     # HScroll2
RHEOSTAT_LABEL="170 0 180 22"    # Lbl_reo over its thumb
EMF_BAR="58 62 20 9"             # HScroll3
AMMETER="60 323 60 25"           # Picture_A
SLOWDOWN_BAR="398 48 30 16"      # HScroll1 below its label
SWITCH="238 178 120 84"          # the switch pictures
cyan_shown() { # the answers' light cyan anywhere in their rectangle
    screenshot answers
    convert "$SHOT_DIR/answers.png" -crop "170x65+$((CX + 160))+$((CY + 365))" +repage txt:- | grep -qi '#C0FFFF'
}
answers_hidden() { ! cyan_shown; }

# --- The focus mark ---
painted() { screenshot start && [ "$(pixel start $((CX + 790)) $((CY + 440)))" = "224,224,224" ]; }
wait_for "the first frame" 10 painted
rheostat_focused=$(crop f1 $RHEOSTAT_BAR)
emf_plain=$(crop f2 $EMF_BAR)
xdotool key Tab
emf_marked() { [ "$(crop f3 $EMF_BAR)" != "$emf_plain" ]; }
check "Tab puts the focus mark on the EMF slider" wait_for "the mark" 10 emf_marked
check "and takes it off the rheostat's slider" [ "$(crop f4 $RHEOSTAT_BAR)" != "$rheostat_focused" ]
ammeter_plain=$(crop f5 $AMMETER)
xdotool key Tab Tab
ammeter_marked() { [ "$(crop f6 $AMMETER)" != "$ammeter_plain" ]; }
check "two more Tabs put the focus mark on the ammeter" wait_for "the mark" 10 ammeter_marked
# On past the slowdown slider, the source, the switch, the voltammeter and the compass.
xdotool key Tab Tab Tab Tab Tab Tab
rheostat_again() { [ "$(crop f7 $RHEOSTAT_BAR)" = "$rheostat_focused" ]; }
check "round the cycle the mark is back on the rheostat's slider" wait_for "the mark" 10 rheostat_again

# --- One wheel notch, one step, one message ---
# 8 V, internal resistance 0 Ω, rheostat 9 Ω, source on: 8/9 A.
xdotool key Home Right Right Right Right Right Right Right Right Right Tab Tab Home
at 30 50
xdotool click 1
check "the source is on" wait_for "the locked title" 10 locked
at 260 28
handled_after "$AMMETER" click 4
sleep 1
check "one notch up: 8 Ω give exactly 1 A and no message" no_box
xdotool click 4
check "the next notch gives the message" wait_for "the message" 10 one_box
sleep 1.5
check "one message only, while it stays open" one_box
answer_box
check "after the message the source is off" wait_for "the unlocked title" 10 unlocked

# --- One arrow click, one step, one message ---
# The rheostat at 7 Ω: two clicks on its right arrow give 9 Ω again, with the source off.
at 317 28
xdotool click 1
handled_after "$RHEOSTAT_LABEL" click 1
at 30 50
xdotool click 1
wait_for "the locked title" 10 locked
at 201 28
handled_after "$AMMETER" click 1
sleep 1
check "a click on the left arrow: 8 Ω, exactly 1 A, no message" no_box
xdotool click 1
check "the next click gives the message" wait_for "the message" 10 one_box
sleep 1.5
check "one message only, while it stays open past the slider's repeat" one_box
answer_box
# Had the slider run on past 7 Ω, one step back would still overload.
at 30 50
handled_after "$RHEOSTAT_LABEL" key Right
xdotool click 1
wait_for "the locked title" 10 locked
sleep 1
check "the rheostat stood at 7 Ω: one step back gives 1 A and no message" no_box
check "and the source stays on" locked
xdotool click 1
wait_for "the unlocked title" 10 unlocked

# --- A click on the ammeter does nothing ---
at 90 335
xdotool click 1
handled_after "$SLOWDOWN_BAR" key Tab
check "a click on the ammeter shows no answers" answers_hidden
at 60 250
xdotool click 1
check "a click on the voltammeter beside it does" wait_for "the answers" 10 cyan_shown
wait_for "the answers to go" 10 answers_hidden

# --- A double-click clicks once ---
at 30 50
xdotool click --repeat 2 --delay 80 1
check "a double-click on the source switches it on" wait_for "the locked title" 10 locked
sleep 1
check "and it stays on" locked
xdotool click 1
wait_for "the unlocked title" 10 unlocked
switch_before=$(crop s1 $SWITCH)
at 298 220
xdotool click --repeat 2 --delay 80 1
switch_thrown() { [ "$(crop s2 $SWITCH)" != "$switch_before" ]; }
check "a double-click on the switch throws it" wait_for "the other picture" 10 switch_thrown
sleep 1
check "once" switch_thrown
xdotool click 1
switch_back() { [ "$(crop s3 $SWITCH)" = "$switch_before" ]; }
wait_for "the switch back" 10 switch_back

# --- No context menu, no borrowed tooltip ---
BELOW_RHEOSTAT="180 36 200 200"
quiet=$(crop q1 $BELOW_RHEOSTAT)
value=$(crop q2 $RHEOSTAT_LABEL)
at 260 28
xdotool click 3
sleep 1
check "a right click on a slider opens no menu" [ "$(crop q3 $BELOW_RHEOSTAT)" = "$quiet" ]
check "and leaves the rheostat's value where it was" [ "$(crop q4 $RHEOSTAT_LABEL)" = "$value" ]
at 300 60
tooltip_shown() { [ "$(crop q5 $BELOW_RHEOSTAT)" != "$quiet" ]; }
check "the rheostat's picture shows its tooltip" wait_for "the tooltip" 10 tooltip_shown
at 600 430
tooltip_gone() { [ "$(crop q6 $BELOW_RHEOSTAT)" = "$quiet" ]; }
wait_for "the tooltip to go" 10 tooltip_gone
at 260 28
sleep 2
check "the slider above it shows none" [ "$(crop q7 $BELOW_RHEOSTAT)" = "$quiet" ]

# --- The authors window ---
at 80 $((-MENU_H / 2))
xdotool click 1
check "a click on the menu bar opens the menu" wait_for "the menu" 10 menu_open
xdotool key Down Down Down Return
AUTHORS=""
find_authors() { AUTHORS=$(xdotool search --onlyvisible --name '^Авторы$' 2>/dev/null | head -n 1); [ -n "$AUTHORS" ]; }
check "the menu opens the authors window" wait_for "the authors window" 10 find_authors
window_geometry "$AUTHORS"
grey_corners() {
    screenshot authors
    for corner in "3 3" "$((WIN_W - 4)) 3" "3 $((WIN_H - 4))" "$((WIN_W - 4)) $((WIN_H - 4))" "$((WIN_W / 2)) $((WIN_H - 4))"; do
        set -- $corner
        [ "$(pixel authors $((WIN_X + $1)) $((WIN_Y + $2)))" = "240,240,240" ] || return 1
    done
}
check "its client area is grey to every edge" wait_for "the grey face" 10 grey_corners
"$SEND_CLOSE" "$AUTHORS"
authors_closed() { ! find_authors; }
wait_for "the authors window to close" 10 authors_closed

# --- A wide window ---
xdotool windowmove --sync "$MAIN_WINDOW" 0 0
xdotool windowsize --sync "$MAIN_WINDOW" 1920 $((900 + MENU_H))
window_geometry "$MAIN_WINDOW"
CX=$WIN_X
CY=$((WIN_Y + MENU_H))
# Laid out for 1600 pixels: the loop's right side at x 1200, its bottom at y 800.
wide_layout() { screenshot wide && [ "$(pixel wide $((CX + 1000)) $((CY + 800)))" = "128,128,128" ]; }
check "a 1920 × 900 client shows the loop's bottom side at y 800" wait_for "the wide layout" 10 wide_layout
check "and its right side at x 1200" [ "$(pixel wide $((CX + 1200)) $((CY + 785)))" = "128,128,128" ]
check "and the voltammeter's foot above the client's bottom" [ "$(pixel wide $((CX + 170)) $((CY + 805)))" != "224,224,224" ]
check "right of the bench the window's grey" [ "$(pixel wide $((CX + 1700)) $((CY + 400)))" = "224,224,224" ]

finish
