# The journal keeps the student's work through what a lab computer meets. A save onto a full
# disk says why it failed, leaves the file that was there byte for byte, and the runs stay
# unsaved (the bench asks before it closes). The program killed outright with unsaved runs:
# started again, it offers them back, and they come back byte for byte as they were.
# Usage: test_journal_trust.sh PROGRAM SEND_CLOSE
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$1
SEND_CLOSE=$2

start_display
start_accessibility_bus
start_window_manager || finish

# replace_file TITLE PATH: the same over a file that is there: Qt's dialog asks whether to replace
# it, No being its default; Shift+Tab goes to Yes and Space presses it.
replace_file() {
    wait_for "the file dialog «$1»" 20 box_shown "$1" || return 1
    xdotool windowfocus --sync "$(box "$1")" 2>/dev/null
    xdotool key ctrl+a
    xdotool type --delay 20 "$2"
    local dialog
    dialog=$(box "$1")
    xdotool key Return
    question() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$dialog" | head -n 1; }
    asked() { [ -n "$(question "$1")" ]; }
    wait_for "the question whether to replace the file" 20 asked "$1" || return 1
    xdotool windowfocus --sync "$(question "$1")" 2>/dev/null
    xdotool key shift+Tab space
    wait_for "the file dialog to close" 20 box_gone "$1"
}
# The source switched on and two runs recorded with Ctrl+R, at 25 and 30 Ω; α₁ of run 1 typed.
two_runs() {
    xdotool windowfocus --sync "$MAIN_WINDOW"
    client_origin
    xdotool key Home
    for _ in $(seq 25); do xdotool key Right; done
    xdotool mousemove $((CX + 30)) $((CY + 50)) click 1
    wait_for "the source" 10 eval '[ "$(xdotool getwindowname "$MAIN_WINDOW")" = "При работе размер окна изменить нельзя!" ]'
    xdotool key ctrl+r
    wait_for "the journal" 20 journal_shown
    wait_for "the first run" 20 says "$JOURNAL" "25"
    # Back to the bench, whose rheostat has the keyboard again once the bench is the active window.
    bench_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$MAIN_WINDOW" ]; }
    xdotool windowfocus --sync "$MAIN_WINDOW"
    wait_for "the bench to be active" 10 bench_active
    for _ in $(seq 5); do xdotool key Right; done
    xdotool key ctrl+r
    wait_for "the second run" 20 says "$JOURNAL" "30"
    to_journal
    xdotool key ctrl+Home Right Right Right Right Right
    xdotool type --delay 30 "21,5"
    xdotool key Return
    wait_for "the angle" 20 says "$JOURNAL" "21.5"
}

# 1. A full disk: a small file system of the test's own, holding a journal saved before, then
# filled to its last byte.
DISK=$SHOT_DIR/disk
mkdir -p "$DISK"
if mount -t tmpfs -o size=64k tmpfs "$DISK" 2>/dev/null; then
    unmount_disk() { umount "$DISK" 2>/dev/null; stop_wm; }
    trap unmount_disk EXIT
    printf '\xEF\xBB\xBFМесто;Лаборатория\r\nДата;13.12.2026\r\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\r\n1;8;2;10;0,667;48;49;48,50;20,9\r\n' >"$DISK/journal.csv"
    cp "$DISK/journal.csv" "$SHOT_DIR/before.csv"
    dd if=/dev/zero of="$DISK/filler" bs=512 2>/dev/null
    start_program "$PROGRAM" || finish
    two_runs
    JOURNAL_ID=$(journal_window)
    message_box() { xdotool search --onlyvisible --name "^$JOURNAL\$" 2>/dev/null | grep -vx "$JOURNAL_ID" | head -n 1; }
    xdotool key ctrl+s
    check "Ctrl+S asks where; the file there is to be replaced" replace_file "Сохранение журнала" "$DISK/journal.csv"
    # The reason in the system's words, in its language where it has them.
    full_disk_said() {
        /usr/bin/python3 "$(dirname "$0")/atspi_texts.py" "$JOURNAL" |
            grep -qxE "Не удалось сохранить журнал: (No space left on device|Нет свободного места на устройстве)\. Файл journal\.csv не изменён\."
    }
    check "a full disk is said, with the system's reason and the file left as it was" wait_for "the message" 20 full_disk_said
    check "the old file is byte for byte as it was" cmp "$DISK/journal.csv" "$SHOT_DIR/before.csv"
    xdotool windowfocus --sync "$(message_box)" 2>/dev/null
    xdotool key Return
    wait_for "the message to close" 10 eval '[ -z "$(message_box)" ]'
    "$SEND_CLOSE" "$MAIN_WINDOW"
    check "the runs are still unsaved: closing asks about them" wait_for "the question" 10 box_shown "Журнал не сохранён"
    xdotool windowfocus --sync "$(box "Журнал не сохранён")" 2>/dev/null
    xdotool key Escape
    wait_for "the question to close" 10 box_gone "Журнал не сохранён"
    kill -9 "$APP_PID"
    wait "$APP_PID" 2>/dev/null
    APP_PID=""
    rm -rf "$XDG_DATA_HOME"
else
    echo "SKIP: the full disk: mounting a small file system is not allowed here (run as root to test it)"
fi

# 2. Killed with unsaved runs: the draft offered back at the next start, restored exactly.
start_program "$PROGRAM" || finish
two_runs
draft() { find "$XDG_DATA_HOME" -name draft.txt 2>/dev/null | head -n 1; }
drafted() { [ -n "$(draft)" ] && grep -q ';21,5;' "$(draft)"; }
check "a draft of the unsaved runs is kept" wait_for "the draft" 10 drafted
tail -n +2 "$(draft)" >"$SHOT_DIR/kept.csv"
kill -9 "$APP_PID"
wait "$APP_PID" 2>/dev/null
start_program "$PROGRAM" || finish
check "started again, the bench offers the runs back" wait_for "the question" 20 box_shown "Несохранённый журнал"
CHANGED=$(head -n 1 "$(draft)")
check "saying when they were last changed and how many" wait_for "the question's words" 10 says "Несохранённый журнал" \
    "Найден несохранённый журнал ($(date -d "@$CHANGED" '+%d.%m.%Y %H:%M'), 2 опыта). Восстановить?"
xdotool windowfocus --sync "$(box "Несохранённый журнал")" 2>/dev/null
xdotool key Return
check "Yes opens the journal with the runs" wait_for "the runs" 20 says "$JOURNAL" "25" "30" "21.5"
screenshot restored
to_journal
xdotool key ctrl+s
check "saved" file_dialog "Сохранение журнала" "$SHOT_DIR/restored.csv"
wait_for "the file" 10 eval '[ -s "$SHOT_DIR/restored.csv" ]'
check "the restored journal is byte for byte the one kept" cmp "$SHOT_DIR/restored.csv" "$SHOT_DIR/kept.csv"
check "and, saved, its draft is gone" wait_for "the draft to go" 10 eval '[ -z "$(draft)" ]'
"$SEND_CLOSE" "$MAIN_WINDOW"
check "the close asks only the exit question" wait_for "the question" 10 box_shown "На Выход"
xdotool windowfocus --sync "$(box "На Выход")" 2>/dev/null
xdotool key Return
check "and Yes ends the program" wait_for "the program to end" 10 gone
APP_PID=""
[ -n "$KEEP_SHOTS" ] && cp "$SHOT_DIR"/restored.png "$KEEP_SHOTS"/
finish
