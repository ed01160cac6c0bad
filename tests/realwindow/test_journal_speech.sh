# The measurement journal heard through a real screen reader, worked from the keyboard alone:
# the source switched on, the journal opened with Ctrl+J, two runs recorded with Ctrl+R at two
# rheostat settings (Alt+Tab between the bench and the journal), the arrows along the table,
# angles typed and kept with Enter, a refused one, and the buttons; in Russian, then a shorter
# round in English. Each step's keys must make Orca say the step's words (speech_lib.sh): a
# cell is read with its column's heading, a new row whole from its number, a closed cell with
# its new text, and the note of a refusal as it comes.
# Usage: test_journal_speech.sh PROGRAM
if [ -z "${BENCH_SPEECH_SESSION:-}" ]; then
    BENCH_SPEECH_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
source "$(dirname "$0")/speech_lib.sh"
PROGRAM=$1

start_orca_desktop
# Ends the program without its questions, for the next language's round, and lets the draft
# of its unsaved runs go, which that round's start would otherwise offer back.
stop_program() {
    kill "$APP_PID"
    wait_for "the program's end" 10 gone
    APP_PID=""
    rm -rf "$XDG_DATA_HOME"
}

# Orca's own words ("column header", "table") are English: the program's are the rest.
export LANGUAGE=ru
mark
start_program "$PROGRAM" || finish
RUSSIAN=(
    "|Реостат, 75 ом"
    "Tab Tab Tab Tab Tab|Источник ЭДС, выключен"
    "space|Источник ЭДС, включён"
    "ctrl+j|Журнал измерений frame"
    "ctrl+r|Показания записаны в строку 1. Введите углы α₁ и α₂, прочитанные по шкале компаса."
    "alt+Tab|Источник ЭДС, включён"
    "Tab Tab Tab Tab|Реостат, 75 ом"
    "Prior|80 ом|Амперметр, 0.089 ампера"
    "alt+Tab|Журнал измерений frame|Таблица измерений"
    "ctrl+r|2.|80.|0.089.|Показания записаны в строку 2.|!строку 1"
    # Along the row a cell is read with its column's heading; up, the row before it, whole.
    "Left|I, А column header 0.089"
    "Up|1.|75.|0.094."
    "Right|α₁, ° column header"
    # Typing opens the cell; Enter keeps the angle and the keyboard is back on the cell.
    "4 5 Return|α₁, ° text|45.|!table with"
    "Right|α₂, ° column header"
    "9 5 Return|α₂, ° text|Опыт 1, α₂, °: угол должен быть от 0 до 90°.|!table with"
    "Left|α₁, ° column header 45"
    # Enter opens a cell with its angle chosen, for typing over; Escape leaves it as it was.
    "Return|45|selected"
    "Escape|45"
    "Down|2.|80.|0.089."
    "Right|α₂, ° column header"
    "4 4 comma 5 Return|44.5."
    "Left|α₁, ° column header"
    "2 1 Return|21."
    "Tab|Записать показания push button"
    "Tab|Удалить строку push button"
    "Tab|Показать расчёт push button"
    "space|Скрыть расчёт"
    # Back in the table, on the cell it left: its row is read, with the calculation's columns.
    "shift+Tab shift+Tab shift+Tab|Таблица измерений|table with 2 rows 9 columns|21.|44.5.|32.75."
    "Right Right|αср, ° column header 32.75"
)
steps "${RUSSIAN[@]}"
stop_program

export LANGUAGE=en
start_program "$PROGRAM" "^Determining" || finish
ENGLISH=(
    "|Rheostat, 75 ohms"
    "Tab Tab Tab Tab Tab|EMF source, off"
    "space|EMF source, on"
    "ctrl+j|Measurement log frame"
    "ctrl+r|1.|0.094.|Readings recorded in row 1."
    "Left|I, A column header 0.094"
    "Right|α₁, ° column header"
    "3 0 Return|30."
    "Right|α₂, ° column header"
    "x Return|Run 1, α₂, °: type a number of degrees, such as 45 or 44.5."
    "Left|α₁, ° column header 30"
    "Tab|Record readings push button"
)
steps "${ENGLISH[@]}"
finish
