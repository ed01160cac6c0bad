#!/usr/bin/env bash
# How much of one processor core the running bench takes while the charges flow round the
# coil: the built program is started in a private Xvfb, the source is switched on with a
# click, and the process's user and system time is read from /proc over a stretch of
# seconds at the slowdowns 1, 5 and 20 (set with the keyboard on the slowdown slider), and
# once with the source off for comparison; then the process's peak resident memory (VmHWM).
# Prints figures; never fails on them.
#
#   bench/current_cpu.sh [PROGRAM] [SECONDS]
#
# PROGRAM defaults to build/bin/tangent-galvanometer, SECONDS (per figure) to 10.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/bin/tangent-galvanometer}")
seconds=${2:-10}
ticks_per_second=$(getconf CLK_TCK)

app_pid=""
xvfb_pid=""
work=$(mktemp -d)
cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

wait_for() { # wait_for SECONDS COMMAND...: polls until the command succeeds
    local deadline=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}

# Xvfb picks a free display itself and reports its number once it accepts clients.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
display_ready() { [ -s "$work/display" ]; }
wait_for 10 display_ready || { echo "no display"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"

(cd "$work" && exec "$program") >"$work/program.log" 2>&1 &
app_pid=$!
window=""
find_window() { window=$(xdotool search --onlyvisible --name 'Моделирование' 2>/dev/null | head -n 1); [ -n "$window" ]; }
wait_for 20 find_window || { echo "the program's window did not appear:"; cat "$work/program.log"; exit 1; }
sleep 1

# Processor time of the whole process (every thread), in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$app_pid/stat"; }

# Share of one core over $seconds, in per cent.
measure() {
    local before after
    before=$(cpu_ticks)
    sleep "$seconds"
    after=$(cpu_ticks)
    awk -v t=$((after - before)) -v hz="$ticks_per_second" -v s="$seconds" 'BEGIN { printf "%.1f", 100 * t / hz / s }'
}

title() { xdotool getwindowname "$window"; }
source_on() { title | grep -q 'При работе'; }

# A click on the source picture, on its left edge: clear of the lamp and of the value labels
# that lie on the picture, below the menu bar.
click_source() {
    xdotool mousemove --window "$window" 26 70
    sleep 0.3
    xdotool mousedown 1
    sleep 0.05
    xdotool mouseup 1
}

# The slowdown slider is last in the tab order; Home takes it to 1, Right adds one.
xdotool windowfocus "$window"
sleep 0.2
xdotool key shift+Tab
set_slowdown() {
    xdotool key Home
    local i
    for ((i = 1; i < $1; i++)); do xdotool key Right; done
    sleep 0.5
}

echo "program: $program"
echo "seconds per figure: $seconds"
set_slowdown 5
printf 'source off:            %s %% of one core\n' "$(measure)"

click_source
wait_for 5 source_on || { echo "the source did not switch on"; exit 1; }
sleep 1
for slowdown in 1 5 20; do
    set_slowdown "$slowdown"
    printf 'charges, slowdown %2d:  %s %% of one core\n' "$slowdown" "$(measure)"
done
printf 'peak memory:           %s kB\n' "$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status")"
