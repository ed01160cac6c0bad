# The bench heard through a real screen reader, as a blind student works it from the keyboard
# alone: Orca reads the program in a private Xvfb with a window manager, a private session bus
# and the accessibility bus, speaking through speech-dispatcher's silent output, and each step's
# keys must make it say the step's words (the lines Orca logs as "SPEECH OUTPUT"; speech_lib.sh).
# Usage: test_speech.sh PROGRAM
if [ -z "${BENCH_SPEECH_SESSION:-}" ]; then
    BENCH_SPEECH_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
source "$(dirname "$0")/speech_lib.sh"
PROGRAM=$1

start_orca_desktop

# The bench in Russian: the whole experiment. Each row: keys, then what Orca must say.
export LANGUAGE=ru
mark
start_program "$PROGRAM" || finish
RUSSIAN=(
    "|Реостат, 75 ом"
    "Tab|ЭДС источника, 8 вольт"
    "Tab|Внутреннее сопротивление источника, 10 ом"
    "Tab|Амперметр, 0.000 ампера"
    "Tab|Замедление времени, 5"
    "Tab|Источник ЭДС, выключен"
    "space|Источник ЭДС, включён|Амперметр, 0.094 ампера|стрелка отклонена на 9° к востоку"
    "Tab|Ключ, прямое направление тока"
    "space|Ключ, обратное направление тока|стрелка отклонена на 9° к западу"
    "Tab|Вольтамперметр М2044"
    "space|α = -9.190 градуса|Bг = 20.40 микротесла"
    "Tab|Компас, стрелка отклонена на 9° к западу"
    "Tab|Реостат, 75 ом"
    "Up|76 ом|Амперметр, 0.093 ампера"
    "Down|75 ом|Амперметр, 0.094 ампера"
    "Prior|80 ом|Амперметр, 0.089 ампера"
    "Next|75 ом"
    "Tab Tab Tab|Источник ЭДС, включён"
    "space|Источник ЭДС, выключен|Амперметр, 0.000 ампера|стрелка указывает на север"
    "Tab Tab Tab Tab Tab|ЭДС источника, 8 вольт"
    "End|12 вольт"
    "Tab|Внутреннее сопротивление источника, 10 ом"
    "Home|0 ом"
    "Tab Tab Tab|Источник ЭДС, выключен"
    "space|Источник ЭДС, включён|Амперметр, 0.160 ампера"
    "Tab Tab Tab Tab|Реостат, 75 ом"
    "Home|Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!"
    "Return|Источник ЭДС, выключен"
    "alt+g|Помощь|Инструкция"
    "Left|Файл|Справка|!Реостат"
    "Right|Помощь|Инструкция|!Реостат"
    "Down Down|Авторы"
    "Return|Авторы|Разработчики проекта, 2026"
    "Escape|Реостат, 0 ом"
    "alt+F4|Вы абсолютно уверены?"
)
steps "${RUSSIAN[@]}"
xdotool key Return
check "Enter answers the exit question with Yes: the program ends" wait_for "the program's end" 10 gone

# A few lines in English.
export LANGUAGE=en
start_program "$PROGRAM" "^Determining" || finish
ENGLISH=(
    "|Rheostat, 75 ohms"
    "Tab Tab Tab Tab Tab|EMF source, off"
    "space|EMF source, on|Ammeter, 0.094 amperes"
)
steps "${ENGLISH[@]}"
finish
