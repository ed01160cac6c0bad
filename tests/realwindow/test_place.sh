# The bench set in a place from the command line, as a teacher sets it: --places prints the
# table of places, a place that is not known is refused with status 2 and the places there
# are; with --place=murmansk the bench names Murmansk beneath the voltammeter, and with the
# source on the answer aid shows the deflection and the field that Murmansk's field gives.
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
rm -f "$shown_answers"
finish
