# Shared by the tests that hear the bench through Orca: Orca started in the test's display and
# session bus (window_test_lib.sh's start_display and start_accessibility_bus first), speaking
# English through speech-dispatcher's silent output in a home of its own, so that Orca's own
# words cannot stand in for the bench's Russian; what it has said, read from the lines it logs as
# "SPEECH OUTPUT"; and a step of keys and the words they must make it say. Source it after
# window_test_lib.sh.
SPEECH_LIB_DIR=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# start_orca_desktop: a display with a window manager, as on a desktop, the accessibility bus,
# and Orca reading it (start_orca).
start_orca_desktop() {
    start_display
    openbox --sm-disable >/dev/null 2>&1 &
    EXTRA_PIDS="${EXTRA_PIDS:-} $!"
    start_accessibility_bus
    start_orca
}

# start_orca: starts Orca with the stop of everything on exit, and waits until it speaks.
start_orca() {
    SPEECH_HOME=$SHOT_DIR/home
    mkdir -p "$SPEECH_HOME/.config/speech-dispatcher" "$SPEECH_HOME/orca" "$SPEECH_HOME/run"
    printf 'AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\n' >"$SPEECH_HOME/.config/speech-dispatcher/speechd.conf"
    SPOKEN=$SHOT_DIR/orca.log
    env -u LANGUAGE -u LC_ALL LANG=C.UTF-8 HOME="$SPEECH_HOME" XDG_CONFIG_HOME="$SPEECH_HOME/.config" \
        XDG_RUNTIME_DIR="$SPEECH_HOME/run" \
        /usr/bin/python3 "$SPEECH_LIB_DIR/orca_logged.py" "$SPOKEN" -u "$SPEECH_HOME/orca" >"$SHOT_DIR/orca.out" 2>&1 &
    ORCA_PID=$!
    trap stop_orca EXIT
    wait_for "Orca to start" 60 spoke "Screen reader on." || finish
}

# Stops what start_orca started, the other processes the test named in EXTRA_PIDS, and the display.
stop_orca() {
    kill "$ORCA_PID" ${EXTRA_PIDS:-} 2>/dev/null
    # Orca still starting may not heed the request to end.
    orca_gone() { ! kill -0 "$ORCA_PID" 2>/dev/null; }
    wait_for "Orca to end" 5 orca_gone >/dev/null || kill -9 "$ORCA_PID" 2>/dev/null
    wait "$ORCA_PID" ${EXTRA_PIDS:-} 2>/dev/null
    local speechd
    speechd=$(cat "$SPEECH_HOME/run/speech-dispatcher/pid/speech-dispatcher.pid" 2>/dev/null)
    [ -n "$speechd" ] && kill "$speechd" 2>/dev/null
    cleanup
}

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

# step KEYS WORDS...: presses KEYS and waits for Orca to say each of WORDS; with no keys, waits
# for what it says as the program starts. WORDS beginning with "!" must not have been said by
# the time the rest has.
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

# steps ROW...: each row "KEYS|WORDS|WORDS...", a step.
steps() {
    local row fields
    for row in "$@"; do
        IFS='|' read -r -a fields <<<"$row"
        step "${fields[@]}"
    done
}
