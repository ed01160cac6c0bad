# The bench in the user's language, in a real window: with LANGUAGE=ru the Russian bench, with
# LANGUAGE=en the English one. The window's captions, the overload message and the exit
# question are read from the windows (the titles from X, the texts and buttons through
# AT-SPI), and the figures are the same in both: the ammeter shows the same digits, pixel for
# pixel, at 8 V over 9 Ω.
# Usage: test_language.sh PROGRAM SEND_CLOSE
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
SEND_CLOSE=$2

start_display
start_accessibility_bus

AMMETER="60 323 60 25" # Picture_A in a client 800 pixels wide
crop() { # crop NAME X Y W H: the client rectangle's pixels in a fresh screenshot, as a sum
    screenshot "$1"
    convert "$SHOT_DIR/$1.png" -crop "$4x$5+$((CX + $2))+$((CY + $3))" +repage rgb:- | md5sum
}
titled() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$1" ]; }

# bench_in LANGUAGE: the bench started with LANGUAGE set, its texts as the variables below name
# them, worked as a student would; the ammeter's pixels left in AMMETER_SHOWN.
bench_in() {
    local language=$1
    export LANGUAGE=$language
    start_program "$PROGRAM" "^$FIRST_WORD" || return
    check "$language: the window's caption" titled "$MAIN"
    client_origin
    xdotool windowfocus --sync "$MAIN_WINDOW"
    painted() { screenshot "bench_$language" && [ "$(pixel "bench_$language" $((CX + 790)) $((CY + 440)))" = "224,224,224" ]; }
    wait_for "the first frame" 10 painted

    # 8 V, the rheostat at 9 Ω, no internal resistance, the source on: 8/9 A.
    local off
    off=$(crop ammeter_off $AMMETER)
    xdotool key Home Right Right Right Right Right Right Right Right Right Tab Tab Home
    xdotool mousemove $((CX + 30)) $((CY + 50)) click 1
    check "$language: switched on, the caption that the size is locked" wait_for "the locked caption" 10 titled "$LOCKED"
    reads() { AMMETER_SHOWN=$(crop ammeter $AMMETER); [ "$AMMETER_SHOWN" != "$off" ]; }
    check "$language: the ammeter shows the current" wait_for "the ammeter" 10 reads

    # Two notches of the wheel take the rheostat to 7 Ω: more than 1 A, the overload message.
    xdotool mousemove $((CX + 260)) $((CY + 28)) click 4
    local shown=$AMMETER_SHOWN
    moved() { [ "$(crop ammeter $AMMETER)" != "$shown" ]; }
    wait_for "the first notch" 10 moved
    xdotool click 4
    check "$language: the overload message, titled «$ERROR»" wait_for "the message" 10 box_shown "$ERROR"
    check "$language: the message says so, with its button" says "$ERROR" "${OVERLOAD[@]}" "$OK"
    xdotool windowfocus --sync "$(box "$ERROR")" 2>/dev/null
    xdotool key Return
    check "$language: after the message the source is off" wait_for "the unlocked caption" 10 titled "$MAIN"

    # Closing the window asks first; Yes ends the program.
    "$SEND_CLOSE" "$MAIN_WINDOW"
    check "$language: the exit question, titled «$QUIT»" wait_for "the question" 10 box_shown "$QUIT"
    check "$language: the question and its buttons" says "$QUIT" "$QUESTION" "$YES" "$NO"
    xdotool windowfocus --sync "$(box "$QUIT")" 2>/dev/null
    xdotool key Return
    check "$language: Yes ends the program" wait_for "the program to end" 10 gone
    gone && wait "$APP_PID"
    APP_PID=""
}

FIRST_WORD="Моделирование"
MAIN="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
LOCKED="При работе размер окна изменить нельзя!"
ERROR="Ошибка"
OVERLOAD=("Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!")
OK="ОК"
QUIT="На Выход"
QUESTION="Вы абсолютно уверены?"
YES="Да"
NO="Нет"
bench_in ru
RUSSIAN_AMMETER=$AMMETER_SHOWN

FIRST_WORD="Determining"
MAIN="Determining the horizontal component of the Earth's magnetic field: a simulation"
LOCKED="The window cannot be resized while the circuit is on!"
ERROR="Error"
# In English the message breaks its line between its two sentences.
OVERLOAD=("Such a current would burn out the tangent galvanometer!" "Change the resistance!")
OK="OK"
QUIT="Quit"
QUESTION="Are you quite sure you want to quit?"
YES="Yes"
NO="No"
bench_in en
check "the ammeter shows the same digits in both languages" [ -n "$RUSSIAN_AMMETER" ] && [ "$AMMETER_SHOWN" = "$RUSSIAN_AMMETER" ]

finish
