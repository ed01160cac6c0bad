# The bench heard through a real screen reader, as a blind student works it from the keyboard
# alone: Orca reads the program in a private Xvfb with a window manager, a private session bus
# and the accessibility bus, speaking through speech-dispatcher's silent output, and each step's
# keys must make it say the step's words (the lines Orca logs as "SPEECH OUTPUT"). Orca itself
# speaks English, so that its own words cannot stand in for the bench's Russian.
# Usage: test_speech.sh PROGRAM
if [ -z "${BENCH_SPEECH_SESSION:-}" ]; then
    BENCH_SPEECH_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/window_test_lib.sh"
HERE=$(cd "$(dirname "$0")" && pwd)
PROGRAM=$1

start_display
openbox --sm-disable >/dev/null 2>&1 &
WM_PID=$!
start_accessibility_bus

# Orca's settings and speech-dispatcher's, with its silent output, in a home of their own.
SPEECH_HOME=$SHOT_DIR/home
mkdir -p "$SPEECH_HOME/.config/speech-dispatcher" "$SPEECH_HOME/orca" "$SPEECH_HOME/run"
printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$SPEECH_HOME/.config/speech-dispatcher/speechd.conf"
SPOKEN=$SHOT_DIR/orca.log
env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 HOME="$SPEECH_HOME" XDG_CONFIG_HOME="$SPEECH_HOME/.config" \
    XDG_RUNTIME_DIR="$SPEECH_HOME/run" \
    /usr/bin/python3 "$HERE/orca_logged.py" "$SPOKEN" -u "$SPEECH_HOME/orca" >"$SHOT_DIR/orca.out" 2>&1 &
ORCA_PID=$!
stop_all() {
    kill "$ORCA_PID" "$WM_PID" 2>/dev/null
    wait "$ORCA_PID" "$WM_PID" 2>/dev/null
    local speechd
    speechd=$(cat "$SPEECH_HOME/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null
    cleanup
}
trap stop_all EXIT

# What Orca has said since line MARK of its log, one utterance a line.
MARK=0
said() {
    tail -n +$((MARK + 1)) "$SPOKEN" 2>/dev/null | awk '
        /^[0-9][0-9]:[0-9][0-9]:[0-9][0-9]/ { if (text != "") print text; text = "" }
        /SPEECH OUTPUT: / { sub(/^.*SPEECH OUTPUT: /, ""); text = $0; next }
        text != "" { text = text " " $0 }
        END { if (text != "") print text }'
}
spoke() { said | grep -qF -- "$1"; }
not() { ! "$@"; }
mark() { MARK=$(wc -l <"$SPOKEN"); }

wait_for "Orca to start" 30 spoke "Screen reader on." || finish

# step KEYS WORDS...: presses KEYS and waits for Orca to say each of WORDS; with no keys, waits
# for what it says of the program as it starts. WORDS beginning with "!" must not have been said
# by the time the rest has.
step() {
    local keys=$1 words
    shift
    if [ -n "$keys" ]; then
        mark
        xdotool key --delay 150 $keys
    fi
    for words in "$@"; do
        if [ "${words:0:1}" = "!" ]; then
            check "${keys:-start}: Orca does not say «${words:1}»" not spoke "${words:1}"
            continue
        fi
        if wait_for "«$words»" 10 spoke "$words"; then
            check "${keys:-start}: Orca says «$words»" true
        else
            check "${keys:-start}: Orca says «$words»" false
            echo "Orca said:"
            said | sed 's/^/    /'
        fi
    done
}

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
for row in "${RUSSIAN[@]}"; do
    IFS='|' read -r -a fields <<<"$row"
    step "${fields[@]}"
done
gone() { ! kill -0 "$APP_PID" 2>/dev/null; }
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
for row in "${ENGLISH[@]}"; do
    IFS='|' read -r -a fields <<<"$row"
    step "${fields[@]}"
done
finish
