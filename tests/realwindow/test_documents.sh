# A course document on a computer with nothing to show it: the program started with no opener
# on its search path (no xdg-open, no browser named), File > Справка asked for from the
# keyboard. A message box says which document could not be opened and in which folder it
# lies (read through AT-SPI), and after OK the bench goes on. Then with a stand-in xdg-open
# on the search path that answers as the real one does: 0 when the document is shown (no
# message), 3 when no program shows that kind of document and 4 when the one tried failed
# (each a message naming the document, once the opener has ended).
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
kill "$APP_PID" 2>/dev/null
wait "$APP_PID" 2>/dev/null

# --- An opener that answers ---
# The stand-in notes its arguments, then answers what $SHOT_DIR/answer holds.
mkdir "$SHOT_DIR/opener"
cat >"$SHOT_DIR/opener/xdg-open" <<SCRIPT
#!/bin/sh
printf '%s\n' "\$*" >>"$SHOT_DIR/opened"
exit \$(cat "$SHOT_DIR/answer")
SCRIPT
chmod +x "$SHOT_DIR/opener/xdg-open"
cat >"$SHOT_DIR/with-opener" <<SCRIPT
#!/bin/sh
exec /usr/bin/env -u BROWSER PATH="$SHOT_DIR/opener:/usr/bin:/bin" "$PROGRAM"
SCRIPT
chmod +x "$SHOT_DIR/with-opener"
: >"$SHOT_DIR/opened"
start_program "$SHOT_DIR/with-opener" || finish
xdotool windowfocus --sync "$MAIN_WINDOW"
calls() { grep -c . "$SHOT_DIR/opened"; }
# menu_command KEYS...: opens a menu by its access key and gives the command the keys reach.
menu_command() {
    xdotool windowfocus --sync "$MAIN_WINDOW"
    xdotool key "$1"
    wait_for "the menu" 10 menu_open
    shift
    xdotool key "$@"
}

echo 0 >"$SHOT_DIR/answer"
menu_command alt+a Return
check "File > Справка calls the opener" wait_for "the opener's call" 10 [ "$(calls)" -eq 1 ]
check "with the document's file address" [ "$(sed -n 1p "$SHOT_DIR/opened")" = "file://$DOCUMENTS/spravka1.pdf" ]
# The failures asked for next are told in turn: a message for the document shown would come first.
echo 3 >"$SHOT_DIR/answer"
menu_command alt+g Return
check "Help > Инструкция calls the opener" wait_for "the opener's call" 10 [ "$(calls)" -eq 2 ]
check "the opener's 3 is told" wait_for "the message" 10 box_shown "$TITLE"
check "naming the instruction, not the reference the opener showed" says "$TITLE" \
    "Не удалось открыть документ «instruction.txt»: на компьютере нет программы для его просмотра." \
    "Папка документов: $DOCUMENTS"
xdotool windowfocus --sync "$(box "$TITLE")" 2>/dev/null
xdotool key Return
check "OK closes the message" wait_for "the message to close" 10 box_gone "$TITLE"
echo 4 >"$SHOT_DIR/answer"
menu_command alt+g Down Return
check "Help > Управление calls the opener" wait_for "the opener's call" 10 [ "$(calls)" -eq 3 ]
check "the opener's 4 is told" wait_for "the message" 10 box_shown "$TITLE"
check "naming the description of the controls" says "$TITLE" \
    "Не удалось открыть документ «uprav.pdf»: на компьютере нет программы для его просмотра."
xdotool windowfocus --sync "$(box "$TITLE")" 2>/dev/null
xdotool key Return
check "OK closes the message" wait_for "the message to close" 10 box_gone "$TITLE"
check "the bench goes on, its window shown" goes_on
finish
