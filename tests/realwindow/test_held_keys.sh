# A held key is one press. With the source at 8 V, 0 Ω inside and the rheostat at 7 Ω, the
# current would burn out the galvanometer: switching the source on opens the «Ошибка» message.
# Space, then Enter, held for three seconds on the focused source (the keyboard repeats it
# some 25 times a second) opens that message exactly once, and it stays open until a fresh
# press answers it.
# Usage: test_held_keys.sh PROGRAM SEND_CLOSE
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1

start_display
start_window_manager || finish
start_program "$PROGRAM" || finish
client_origin
xdotool windowfocus --sync "$MAIN_WINDOW"

MAIN_CAPTION="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
caption() { xdotool getwindowname "$MAIN_WINDOW"; }
boxes() { xdotool search --onlyvisible --name '^Ошибка$' 2>/dev/null; }
no_box() { [ -z "$(boxes)" ]; }
painted() { screenshot start && [ "$(pixel start $((CX + 790)) $((CY + 440)))" = "224,224,224" ]; }
wait_for "the first frame" 10 painted

# The rheostat (focused first) to 7 Ω, the EMF stays at 8 V, the internal resistance to 0 Ω;
# Tab goes on past the ammeter and the slowdown spinner to the source.
xdotool key Home
for _ in 1 2 3 4 5 6 7; do xdotool key Right; done
xdotool key Tab Tab Home Tab Tab Tab
focus_mark() { # the source's dotted focus mark, a black dot on its top edge
    screenshot focus
    convert "$SHOT_DIR/focus.png" -crop "150x3+$((CX + 20))+$((CY + 4))" +repage txt:- | grep -qi '#000000'
}
check "the source has the keyboard focus" wait_for "the focus on the source" 10 focus_mark

# hold KEY: holds the key three seconds, noting every message window that shows meanwhile.
hold() {
    local seen="" box deadline
    xdotool keydown "$1"
    deadline=$(($(date +%s%N) + 3000000000))
    while [ "$(date +%s%N)" -lt "$deadline" ]; do
        for box in $(boxes); do
            grep -qx "$box" <<<"$seen" || seen=$(printf '%s\n%s' "$seen" "$box")
        done
        sleep 0.05
    done
    xdotool keyup "$1"
    SEEN=$(grep -c . <<<"$seen")
}
for key in space Return; do
    hold "$key"
    echo "$key held for 3 s: $SEEN message window(s) seen"
    check "$key held for 3 s opens one message" [ "$SEEN" -eq 1 ]
    sleep 0.5
    check "which is still open once the key is let go" [ "$(boxes | grep -c .)" -eq 1 ]
    xdotool windowfocus --sync "$(boxes | head -n 1)" 2>/dev/null
    xdotool key Return
    check "a fresh Enter answers it" wait_for "the message to close" 10 no_box
    check "the source is off again" wait_for "the unlocked title" 10 [ "$(caption)" = "$MAIN_CAPTION" ]
    sleep 0.5
    check "and no message follows" no_box
    xdotool windowfocus --sync "$MAIN_WINDOW"
done

finish
