# A course document on a computer with nothing to show it: the program started with no opener
# on its search path (no xdg-open, no browser named), File > Справка asked for from the
# keyboard. A message box says which document could not be opened and in which folder it
# lies (read through AT-SPI), and after OK the bench goes on.
# Usage: test_documents.sh PROGRAM
if [ -z "${BENCH_A11Y_SESSION:-}" ]; then
    BENCH_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
PROGRAM=$(realpath "$1")
DOCUMENTS=$(realpath "$(dirname "$PROGRAM")/../share/tangent-galvanometer")

start_display
start_accessibility_bus

# The program itself is named by its path; only what it looks for on the path is taken away.
mkdir "$SHOT_DIR/nothing"
cat >"$SHOT_DIR/without-opener" <<SCRIPT
#!/bin/sh
exec /usr/bin/env -u BROWSER PATH="$SHOT_DIR/nothing" "$PROGRAM"
SCRIPT
chmod +x "$SHOT_DIR/without-opener"
check "the documents are built beside the program" [ -f "$DOCUMENTS/spravka1.pdf" ]
start_program "$SHOT_DIR/without-opener" || finish
xdotool windowfocus --sync "$MAIN_WINDOW"

# Alt and the key that carries «Ф» open Файл; its first command is Справка.
xdotool key alt+a
check "Alt+Ф opens the File menu" wait_for "the File menu" 10 menu_open
xdotool key Return

TITLE="Документ не открыт"
check "a message box titled «$TITLE»" wait_for "the message" 10 box_shown "$TITLE"
check "it names the document, says why and gives the folder" says "$TITLE" \
    "Не удалось открыть документ «spravka1.pdf»: на компьютере нет программы для его просмотра." \
    "Папка документов: $DOCUMENTS" "ОК"
xdotool windowfocus --sync "$(box "$TITLE")" 2>/dev/null
xdotool key Return
check "OK closes the message" wait_for "the message to close" 10 box_gone "$TITLE"
goes_on() { kill -0 "$APP_PID" 2>/dev/null && xdotool search --onlyvisible --name "^Моделирование" | grep -qx "$MAIN_WINDOW"; }
check "the bench goes on, its window shown" goes_on
finish
