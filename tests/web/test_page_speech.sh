# The page heard through a real screen reader: Orca reads the bench in Firefox ESR as a blind
# student works it from the keyboard alone, in the setup of the desktop's test_speech.sh (a
# private Xvfb with a window manager, a private session bus and the accessibility bus, Orca in
# English through speech-dispatcher's silent output; tests/realwindow/speech_lib.sh); the site is
# served on the loopback, and the browser runs on the display with a fresh profile. Each step's
# keys must make Orca say the step's words: the bench, then its measurement journal.
# Usage: test_page_speech.sh SITE_DIR
if [ -z "${BENCH_SPEECH_SESSION:-}" ]; then
    BENCH_SPEECH_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi
REALWINDOW=$(cd "$(dirname "$0")/../realwindow" && pwd)
source "$REALWINDOW/window_test_lib.sh"
source "$REALWINDOW/speech_lib.sh"
SITE=$(realpath "${1:?usage: test_page_speech.sh SITE_DIR}")

start_display
openbox --sm-disable >/dev/null 2>&1 &
EXTRA_PIDS=$!
start_accessibility_bus

# The site on a free port of the loopback.
python3 -c '
import functools, http.server, sys
handler = functools.partial(http.server.SimpleHTTPRequestHandler, directory=sys.argv[1])
handler.log_message = lambda *args: None
server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
print(server.server_address[1], flush=True)
server.serve_forever()' "$SITE" >"$SHOT_DIR/port" 2>"$SHOT_DIR/server.log" &
EXTRA_PIDS="$EXTRA_PIDS $!"
serving() { grep -q '^[0-9]' "$SHOT_DIR/port"; }
wait_for "the site's server" 10 serving || finish
SITE_URL="http://127.0.0.1:$(head -n 1 "$SHOT_DIR/port")/index.html"

start_orca

# open_page LANG WORDS: Firefox on the page in LANG, with a fresh profile that asks nothing at
# the first start and leaves the accessibility on; it starts and reads the page first, in its
# own time, until Orca says WORDS of the first control. close_page ends it.
open_page() {
    PROFILE=$SHOT_DIR/profile-$1
    mkdir -p "$PROFILE"
    cat >"$PROFILE/user.js" <<'PREFS'
user_pref("accessibility.force_disabled", -1);
user_pref("browser.aboutwelcome.enabled", false);
user_pref("browser.shell.checkDefaultBrowser", false);
user_pref("browser.startup.homepage_override.mstone", "ignore");
user_pref("datareporting.policy.dataSubmissionEnabled", false);
user_pref("datareporting.policy.dataSubmissionPolicyBypassNotification", true);
user_pref("browser.translations.enable", false);
PREFS
    mark
    env -u LANGUAGE HOME="$SHOT_DIR/home" GNOME_ACCESSIBILITY=1 MOZ_ENABLE_WAYLAND=0 \
        firefox-esr --no-remote --new-instance --profile "$PROFILE" "$SITE_URL?lang=$1" >"$SHOT_DIR/firefox-$1.log" 2>&1 &
    BROWSER_PID=$!
    EXTRA_PIDS="$EXTRA_PIDS $BROWSER_PID"
    wait_for "the page with its first control" 90 spoke "$2" || { said; finish; }
}
browser_gone() { ! kill -0 "$BROWSER_PID" 2>/dev/null; }
close_page() {
    kill "$BROWSER_PID"
    wait_for "the browser's end" 20 browser_gone || finish
}

# The page in Russian, the whole experiment. Each row: keys, then what Orca must say. The
# page's changes come in one utterance from its live region; the browser's number format
# (en-US) has a decimal point.
open_page ru "Реостат horizontal slider"
RUSSIAN=(
    "|Реостат horizontal slider 75 ом"
    "Tab|ЭДС источника horizontal slider 8 вольт"
    "Tab|Внутреннее сопротивление источника horizontal slider 10 ом"
    "Tab|Амперметр image|0.000 ампера"
    "Tab|Замедление времени horizontal slider 5"
    "Tab|Источник ЭДС toggle button not pressed|выключен"
    "space|pressed|Источник ЭДС: включён. Амперметр: 0.094 ампера. Компас: стрелка отклонена на 9° к востоку"
    "Tab|Ключ push button|прямое направление тока"
    "space|Ключ: обратное направление тока. Компас: стрелка отклонена на 9° к западу"
    "Tab|Вольтамперметр М2044 push button"
    "space|Угол отклонения стрелки: α = -9.190 градуса|Bг = 20.40 микротесла"
    "Tab|Компас image|стрелка отклонена на 9° к западу"
    "shift+Tab shift+Tab shift+Tab|Источник ЭДС toggle button pressed|включён"
    "space|not pressed|Источник ЭДС: выключен|Амперметр: 0.000 ампера|Компас: стрелка указывает на север"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab|Реостат horizontal slider 75 ом"
    "Right|76 ом"
    "Left|75 ом"
    "Prior|80 ом"
    "Next|75 ом"
)
steps "${RUSSIAN[@]}"

# The measurement journal, from the keyboard alone: opened with Ctrl+J inside the page, two runs
# recorded with Ctrl+R at two rheostat settings (the second from the bench, Shift+Tab and Tab
# between the bench and the journal), the arrows along the table, an angle typed and kept with
# Enter, refused ones, and the buttons. A cell is read with its column's heading, the table is
# one tab stop that comes back to its current cell, a note is read once, as it comes, alone.
TO_BENCH="shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab"
TO_JOURNAL="Tab Tab Tab Tab Tab Tab Tab Tab"
JOURNAL=(
    "Tab Tab Tab Tab Tab|Источник ЭДС toggle button not pressed"
    "space|Источник ЭДС: включён"
    "shift+Tab shift+Tab shift+Tab|Реостат horizontal slider 75 ом"
    "ctrl+j|Таблица измерений|table with 1 row 9 columns"
    "ctrl+r|α₁, ° column header|α₁, ° entry|Показания записаны в строку 1. Введите углы α₁ и α₂, прочитанные по шкале компаса."
    "$TO_BENCH|Закрыть push button|Компас image|Реостат horizontal slider 75 ом"
    "Prior|80 ом|Амперметр: 0.089 ампера"
    "ctrl+r|Показания записаны в строку 2. Введите углы α₁ и α₂, прочитанные по шкале компаса.|!строку 1"
    "$TO_JOURNAL|Таблица измерений|table with 3 rows 9 columns|α₁, ° column header|row 3|α₁, ° entry"
    "Left|I, А column header 0.089"
    "Up|0.094|row 2"
    "Right|α₁, ° column header|α₁, ° entry"
    "4 5 Return|α₁, ° 45"
    "Right|α₂, ° column header|α₂, ° entry"
    "9 5 Return|Опыт 1, α₂, °: угол должен быть от 0 до 90°.|!90°.:"
    "x Return|Опыт 1, α₂, °: введите число градусов, например 45 или 44,5.|!до 90°"
    "Left|α₁, ° column header|α₁, ° entry 45"
    "Tab|Записать показания push button"
    "Tab|Удалить строку push button"
    "Tab|Показать расчёт push button"
    "space|Скрыть расчёт"
    "shift+Tab shift+Tab shift+Tab|Таблица измерений|table with 3 rows 9 columns|α₁, ° column header|α₁, ° entry 45"
)
steps "${JOURNAL[@]}"
close_page

# A shorter round of the journal in English.
open_page en "Rheostat horizontal slider"
ENGLISH=(
    "|Rheostat horizontal slider 75 ohms"
    "Tab Tab Tab Tab Tab|EMF source toggle button not pressed"
    "space|EMF source: on"
    "ctrl+j|Table of measurements|table with 1 row 9 columns"
    "ctrl+r|α₁, ° column header|α₁, ° entry|Readings recorded in row 1. Type the angles α₁ and α₂ as read from the compass scale."
    "Left|I, A column header 0.094"
    "Right|α₁, ° column header|α₁, ° entry"
    "3 0 Return|α₁, ° 30"
    "Right|α₂, ° column header|α₂, ° entry"
    "x Return|Run 1, α₂, °: type a number of degrees, such as 45 or 44.5."
    "Left|α₁, ° column header|α₁, ° entry 30"
    "Tab|Record readings push button"
)
steps "${ENGLISH[@]}"
finish
