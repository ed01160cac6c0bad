# The measurement journal in the built program, from the keyboard: the source switched on, two
# runs at different rheostat settings recorded with Ctrl+R from the bench, the angles typed
# into the table, the calculation shown, the journal saved; the bench started again, the file
# opened gives the same table; an unsaved change is asked about when the bench is closed
# (Cancel keeps the bench, Yes saves before the exit question). Read through AT-SPI and files.
# Usage: test_journal.sh PROGRAM SEND_CLOSE
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
SEND_CLOSE=$2

LOCKED_CAPTION="При работе размер окна изменить нельзя!"
start_display
start_accessibility_bus
# A window manager makes the window the keyboard is sent to the active one, as a desktop does.
start_window_manager || finish
start_program "$PROGRAM" || finish
client_origin
xdotool windowfocus --sync "$MAIN_WINDOW"

locked() { [ "$(xdotool getwindowname "$MAIN_WINDOW")" = "$LOCKED_CAPTION" ]; }
to_bench() { xdotool windowfocus --sync "$MAIN_WINDOW" 2>/dev/null; }
saved() { [ -s "$1" ]; }

# The table shows numbers with the user's decimal separator (a point here, as on the ammeter);
# the Russian file takes a decimal comma whatever the separator.
# The rheostat (the slider the bench starts on) at 25 Ω; ε 8 V and r 10 Ω as the bench starts.
xdotool key Home
for _ in $(seq 25); do xdotool key Right; done
xdotool mousemove $((CX + 30)) $((CY + 50)) click 1
check "the source is on" wait_for "the locked title" 10 locked
xdotool key ctrl+r
check "Ctrl+R on the bench opens the journal" wait_for "the journal" 20 journal_shown
check "and records the first run: 8 V, 10 Ω, 25 Ω, 0.229 A" wait_for "the row" 20 says "$JOURNAL" "25" "0.229"
to_bench
for _ in $(seq 15); do xdotool key Right; done
xdotool key ctrl+r
check "the second run at 40 Ω: 0.160 A" wait_for "the row" 20 says "$JOURNAL" "40" "0.160"

# The angles, read from the dial, typed into the table: the keyboard is on run 2's α₁. The
# program is held while they are typed, as a busy machine holds it: the keys wait and reach it
# all at once, and each must still land where it was aimed (a closing cell takes none of them).
to_journal
kill -STOP "$APP_PID"
xdotool type --delay 30 "15,5"
xdotool key Return Right
xdotool type --delay 30 "15"
xdotool key Return Up Left
xdotool type --delay 30 "21.5"
xdotool key Return Right
xdotool type --delay 30 "21,5"
xdotool key Return
kill -CONT "$APP_PID"
check "the angles are in the table" wait_for "the angles" 20 says "$JOURNAL" "15.5" "15" "21.5"
xdotool type --delay 30 "95"
xdotool key Return
check "95° is refused with a note" wait_for "the note" 20 says "$JOURNAL" "Опыт 1, α₂, °: угол должен быть от 0 до 90°."
# Tab to the record, delete and calculation buttons; Space presses the calculation's.
xdotool key Tab Tab Tab space
RESULT="Bг = (20.5 ± 1.7) мкТл, P = 0.95; 8.5 %"
check "the calculation gives the result" wait_for "the result" 20 says "$JOURNAL" "$RESULT" "20.4" "20.6"
screenshot journal_two_runs

xdotool key ctrl+s
check "Ctrl+S saves the journal" file_dialog "Сохранение журнала" "$SHOT_DIR/runs.csv"
check "the file is written" wait_for "the file" 10 saved "$SHOT_DIR/runs.csv"
check "with the place and the date first, then the runs with a decimal comma" \
    grep -q "^2;8;10;40;0,160;15,5;15;15,25;20,6" "$SHOT_DIR/runs.csv"

# Saved: the close asks only the usual question.
"$SEND_CLOSE" "$MAIN_WINDOW"
check "the close asks the exit question" wait_for "the question" 10 box_shown "На Выход"
xdotool windowfocus --sync "$(box "На Выход")" 2>/dev/null
xdotool key Return
check "and Yes ends the program" wait_for "the program to end" 10 gone
APP_PID=""

# Started again: the journal from the menu, the file opened.
start_program "$PROGRAM" || finish
xdotool windowfocus --sync "$MAIN_WINDOW"
xdotool key ctrl+j
check "Ctrl+J opens the journal" wait_for "the journal" 20 journal_shown
to_journal
xdotool key ctrl+o
check "Ctrl+O opens a file" file_dialog "Открытие журнала" "$SHOT_DIR/runs.csv"
check "the same runs are back" wait_for "the rows" 20 says "$JOURNAL" "0.229" "0.160" "21.5" "15.5"
xdotool key ctrl+s
file_dialog "Сохранение журнала" "$SHOT_DIR/again.csv"
wait_for "the file" 10 saved "$SHOT_DIR/again.csv"
check "saved again, it is the same file" cmp "$SHOT_DIR/runs.csv" "$SHOT_DIR/again.csv"

# An unsaved change: run 1's α₁ typed anew.
to_journal
xdotool key ctrl+Home Right Right Right Right Right
xdotool type --delay 30 "22"
xdotool key Return
wait_for "the angle" 20 says "$JOURNAL" "22"
"$SEND_CLOSE" "$MAIN_WINDOW"
check "closing asks about the unsaved runs" wait_for "the question" 10 box_shown "Журнал не сохранён"
xdotool windowfocus --sync "$(box "Журнал не сохранён")" 2>/dev/null
xdotool key Escape
check "Cancel closes the question" wait_for "the question to close" 10 box_gone "Журнал не сохранён"
check "and asks nothing more" box_gone "На Выход"
check "and the bench runs on" kill -0 "$APP_PID"
"$SEND_CLOSE" "$MAIN_WINDOW"
wait_for "the question" 10 box_shown "Журнал не сохранён"
xdotool windowfocus --sync "$(box "Журнал не сохранён")" 2>/dev/null
xdotool key Return
check "Yes saves" file_dialog "Сохранение журнала" "$SHOT_DIR/changed.csv"
check "the change is in the file" wait_for "the file" 10 grep -q "^1;8;10;25;0,229;22;21,5" "$SHOT_DIR/changed.csv"
check "then the exit question" wait_for "the question" 10 box_shown "На Выход"
xdotool windowfocus --sync "$(box "На Выход")" 2>/dev/null
xdotool key Return
check "and Yes ends the program" wait_for "the program to end" 10 gone
APP_PID=""
[ -n "$KEEP_SHOTS" ] && cp "$SHOT_DIR"/journal_two_runs.png "$KEEP_SHOTS"/
finish
