# The bench set in a place from the command line, as a teacher sets it: --places prints the
# table of places, with the model's last year said when the clock is past it; a place that is
# not known, an option the program does not have, an empty place and decimal commas are
# refused with status 2 and a message that says why, never echoing a long argument whole;
# --help and --version answer. With --place=murmansk the bench names Murmansk beneath the
# voltammeter, Мурманск is the place checked in the menu, and with the source on the answer
# aid shows the deflection and the field that Murmansk's field gives; the laboratory chosen
# from the menu is then the one checked, and «Другое место…» with 68,9585 and 33,0827 gives
# Murmansk's field again.
# Usage: test_place.sh PROGRAM
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
MAIN_TITLE="Моделирование определения горизонтальной составляющей индукции магнитного поля Земли"
LOCKED_TITLE="При работе размер окна изменить нельзя!"

# --- The command line, with no display at all ---
table=$(env -u DISPLAY "$PROGRAM" --places)
check "--places prints the table and ends with status 0" [ $? -eq 0 ]
places=$(grep -cE '^[a-z]+ +' <<<"$table")
check "a line for each of at least 30 places ($places)" [ "$places" -ge 31 ]
FIELD=$(awk '$1 == "murmansk" { print $NF }' <<<"$table")
check "Murmansk's line gives its field ($FIELD µT)" grep -qE '^murmansk +Мурманск +Murmansk +68\.9585 +33\.0827 +[0-9]+\.[0-9]{2}$' <<<"$table"
for asked in atlantida 91,30 55,400; do
    refusal=$(env -u DISPLAY "$PROGRAM" --place="$asked" 2>&1 >/dev/null)
    status=$?
    check "--place=$asked is refused with status 2 ($status)" [ "$status" -eq 2 ]
    check "and the message names it" grep -qF "Неизвестное место «$asked»." <<<"$refusal"
    check "and the places there are" grep -qF "Места: kaliningrad, peterburg, murmansk, moskva, " <<<"$refusal"
done

# refused ARGUMENT EXPECTED: the program started with ARGUMENT ends with status 2, prints
# nothing on its standard output and begins its message on the standard error with EXPECTED.
refused() {
    local out err status
    out=$(env -u DISPLAY "$PROGRAM" "$1" 2>"$SHOT_DIR/stderr")
    status=$?
    err=$(cat "$SHOT_DIR/stderr")
    [ "$status" -eq 2 ] && [ -z "$out" ] && [ "${err#"$2"}" != "$err" ] && return 0
    echo "status $status, said: ${err:0:300}"
    return 1
}
check "--Place=moskva is an unknown option, with the usage" refused --Place=moskva \
    $'Неизвестный параметр: --Place=moskva\nИспользование: tangent-galvanometer'
check "-place=moskva is one too" refused -place=moskva "Неизвестный параметр: -place=moskva"
check "--place= says the place is missing" refused --place= "Не указано место: после --place= нужен"
check "decimal commas get the point to write" refused --place=55,7558,37,6173 \
    $'Неизвестное место «55,7558,37,6173».\nДробную часть отделяйте точкой, используйте точку: 55.7558,37.6173\n'
long=$(printf 'x%.0s' $(seq 100000))
refused "--place=$long" "Неизвестное место «xxxx" >/dev/null
said_bytes=$(wc -c <"$SHOT_DIR/stderr")
check "a 100 kB place is refused in $said_bytes bytes, not echoed whole" [ "$said_bytes" -lt 2000 ]
check "the cut place is 80 characters long" grep -qF "«$(printf 'x%.0s' $(seq 79))…»." "$SHOT_DIR/stderr"
help=$(env -u DISPLAY "$PROGRAM" --help)
check "--help prints the usage and ends with status 0" [ $? -eq 0 ]
check "naming every option" grep -qF -- "-v, --version" <<<"$help"
check "--version prints the version" [ "$(env -u DISPLAY "$PROGRAM" --version)" = "tangent-galvanometer 1.0.0" ]
# The clock at 2031 and 2040 (libfaketime; a sanitised build's runtime lets it go first).
for year in 2031 2040; do
    late=$(env -u DISPLAY ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" faketime "$year-03-01 12:00:00" "$PROGRAM" --places)
    check "in $year the table is given for 1 January 2030" [ "$(sed -n 1p <<<"$late")" = "Горизонтальная составляющая поля Земли Bг по модели WMM-2025 на 1 января 2030 г." ]
    check "and says the model holds until 2030" [ "$(sed -n 2p <<<"$late")" = "Модель WMM2025 действует до 2030 года: поле дано на 1 января 2030 г." ]
done

# --- The bench in Murmansk ---
start_display
start_accessibility_bus
start_program "$PROGRAM" "$MAIN_TITLE" --place=murmansk || finish
client_origin
at() { xdotool mousemove --sync $((CX + $1)) $((CY + $2)); }
painted() { screenshot start && [ "$(pixel start $((CX + 790)) $((CY + 440)))" = "224,224,224" ]; }
wait_for "the first frame" 10 painted
said() { /usr/bin/python3 "$(dirname "$0")/atspi_texts.py" "$1"; }
# The name's label reads out the place after its own name.
names_murmansk() { said "$MAIN_TITLE" | grep -xF "Место измерения, Мурманск" >/dev/null; }
check "the bench names the place beneath the voltammeter" names_murmansk
# The name's white plate beneath the voltammeter, and the bench's grey to its right.
check "its plate is drawn there" [ "$(pixel start $((CX + 200)) $((CY + 420)))" = "255,255,255" ]

at 30 50
xdotool click 1
locked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$LOCKED_TITLE" ]; }
check "a click on the source switches it on" wait_for "the locked title" 10 locked
at 60 250
xdotool click 1
# 8 V over 85 Ω: the current the bench keeps, in single precision, and the deflection
# tan α = k·I / B_h by Murmansk's field, as the table gives it to 0.01 µT.
ANGLE=$(awk -v h="$FIELD" 'BEGIN { i = 0.094117648899555206; printf "%.3f", atan2(i * 35.068941, h) * 45 / atan2(1, 1) }')
# The answers show for two seconds: what they say is kept from the reading that found them.
shown_answers=$(mktemp)
answers() { said "$LOCKED_TITLE" >"$shown_answers" 2>/dev/null && grep -qxF "Bг = $FIELD микротесла" "$shown_answers"; }
check "the answer aid shows Bг = $FIELD микротесла" wait_for "the answers" 10 answers
angle_shown() {
    local shown
    shown=$(sed -n 's/^α = \([-0-9.]*\) градус.*$/\1/p' "$shown_answers" | head -n 1)
    echo "the answer aid shows α = $shown°, the table's field gives $ANGLE°"
    awk -v a="$shown" -v b="$ANGLE" 'BEGIN { d = a - b; exit !(a != "" && d < 0.0105 && d > -0.0105) }'
}
check "and α as Murmansk's field gives it" angle_shown
at 30 50
xdotool click 1
unlocked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$MAIN_TITLE" ]; }
wait_for "the source off" 10 unlocked

# --- The menu of places ---
# places_menu KEYS...: opens File (Alt and the key that carries «Ф»), goes down to «Место
# измерения», opens it and gives the keys.
places_menu() {
    xdotool windowfocus --sync "$MAIN_WINDOW"
    xdotool key alt+a
    wait_for "the File menu" 10 menu_open
    xdotool key Down Right
    [ $# -gt 0 ] && xdotool key "$@"
}
checked() { /usr/bin/python3 "$(dirname "$0")/atspi_checked.py"; }
places_menu Down Right
check "Россия opens with Мурманск checked, and nothing else" [ "$(checked)" = "Мурманск" ]
screenshot menu_murmansk
xdotool key Escape Escape Escape
menu_closed() { ! menu_open; }
wait_for "the menu to close" 10 menu_closed
places_menu Return
plate_gone() { screenshot lab && [ "$(pixel lab $((CX + 200)) $((CY + 420)))" != "255,255,255" ]; }
check "the laboratory chosen, the plate goes" wait_for "the plate to go" 10 plate_gone
places_menu
check "and the laboratory is the place checked" [ "$(checked)" = "Лаборатория (по умолчанию)" ]
# Up from the first item goes round to the last, «Другое место…».
xdotool key Up Return
DIALOG="Другое место"
check "«Другое место…» opens its dialog" wait_for "the dialog" 10 box_shown "$DIALOG"
xdotool windowfocus --sync "$(box "$DIALOG")"
xdotool type --delay 20 "68,9585"
xdotool key Tab
xdotool type --delay 20 "33,0827"
sleep 0.2
screenshot dialog
xdotool key Tab Return
check "OK closes it" wait_for "the dialog to close" 10 box_gone "$DIALOG"
names_point() { said "$MAIN_TITLE" | grep -xF "Место измерения, 68.9585,33.0827" >/dev/null; }
check "the bench names the point beneath the voltammeter" wait_for "the point's name" 10 names_point
at 30 50
xdotool click 1
check "the source on again" wait_for "the locked title" 10 locked
at 60 250
xdotool click 1
check "the answer aid shows Murmansk's field, Bг = $FIELD микротесла" wait_for "the answers" 10 answers
check "and α as Murmansk's field gives it" angle_shown
at 30 50
xdotool click 1
wait_for "the source off" 10 unlocked
places_menu
check "«Другое место…» is the place checked" [ "$(checked)" = "Другое место…" ]
xdotool key Escape Escape
if [ -n "${KEEP_SHOTS:-}" ]; then cp "$SHOT_DIR"/menu_murmansk.png "$SHOT_DIR"/dialog.png "$KEEP_SHOTS"/; fi
rm -f "$shown_answers"
finish
