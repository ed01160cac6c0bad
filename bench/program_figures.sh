#!/usr/bin/env bash
# The whole program's figures in a real window (a private Xvfb), each the median of several
# runs: the time from start to the first painted frame (bench/first_frame: the window found by
# its process id, then a column of its pixels polled every millisecond until the wire loop's
# grey top side is there), the processor share with the source off and with the charges
# flowing at slowdowns 1, 5 and 20 and the peak resident memory (bench/current_cpu.sh), and
# the pacing of the pauses against slowdown × 10 ms (bench/current_pacing on the X display).
# With a second program (bench's spinning_wait) the processor share is measured for it too,
# and with bench's bare_repaint what a plain Qt window animating the same spots as often costs
# on this machine and display (its timer's lateness and its processor share); bench's
# bare_sleep, a process that only sleeps the same pauses, shows how late the machine wakes any
# program at all.
# Prints the machine and its load with every figure; never fails on the figures.
#
#   bench/program_figures.sh [BUILD_DIR] [RUNS] [SECONDS]
#
# BUILD_DIR defaults to build, RUNS to 3, SECONDS (per processor figure) to 10.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
build=$(realpath "${1:-$here/../build}")
runs=${2:-3}
seconds=${3:-10}
program=$build/bin/tangent-galvanometer

xvfb_pid=""
work=$(mktemp -d)
cleanup() {
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

load() { cut -d' ' -f1-3 /proc/loadavg; }
# The median of the numbers on standard input.
median() { sort -g | awk '{ v[NR] = $1 } END { if (NR == 0) print "-"; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

echo "machine: $(nproc) cores, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //'), load average $(load)"
echo "program: $program; $runs runs per figure"

Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
export DISPLAY=":$(head -n 1 "$work/display")"

# Start to first frame: one run more than asked, the first only warming the file caches.
for ((i = 0; i <= runs; i++)); do
    (cd "$work" && "$build/bin/first_frame" "$program") >>"$work/frames" || true
done
frames=$(tail -n "$runs" "$work/frames")
printf 'start to mapped window: %s s (median)\n' "$(sed -n 's/^mapped \([0-9.]*\) s.*/\1/p' <<<"$frames" | median)"
printf 'start to first frame:   %s s (median)   [load %s]\n' \
    "$(sed -n 's/.*first frame \([0-9.]*\) s/\1/p' <<<"$frames" | median)" "$(load)"

# Processor share and peak memory of a program over $runs runs of current_cpu.sh.
processor() { # processor PROGRAM LABEL
    local i
    : >"$work/cpu"
    for ((i = 0; i < runs; i++)); do
        "$here/current_cpu.sh" "$1" "$seconds" >>"$work/cpu" || true
    done
    printf '%s, source off (idle):    %s %% of one core   [load %s]\n' "$2" \
        "$(sed -n 's/^source off: *\([0-9.]*\) %.*/\1/p' "$work/cpu" | median)" "$(load)"
    local slowdown
    for slowdown in 1 5 20; do
        printf '%s, charges, slowdown %2d: %s %% of one core\n' "$2" "$slowdown" \
            "$(sed -n "s/^charges, slowdown *$slowdown: *\([0-9.]*\) %.*/\1/p" "$work/cpu" | median)"
    done
    printf '%s, peak memory:          %s kB\n' "$2" "$(sed -n 's/^peak memory: *\([0-9]*\) kB/\1/p' "$work/cpu" | median)"
}
processor "$program" "bench"

# Runs a figure-printing program on the X display $runs times into a file.
run_on_display() { # run_on_display PROGRAM FILE
    : >"$2"
    local i
    for ((i = 0; i < runs; i++)); do
        (cd "$work" && QT_QPA_PLATFORM=xcb "$1" "$seconds") >>"$2" 2>/dev/null || true
    done
}

# Medians over the runs of the lines per slowdown that current_pacing and bare_repaint print.
pacing_figures() { # pacing_figures LABEL FILE
    local slowdown lines
    for slowdown in 1 5 20; do
        lines=$(grep "^slowdown *$slowdown " "$2" || true)
        printf '%s, slowdown %2d: lateness median %s ms, 99%% %s ms; %s %% of one core, %s us per step   [load %s]\n' "$1" "$slowdown" \
            "$(sed -n 's/.*lateness median \([0-9.]*\) ms.*/\1/p' <<<"$lines" | median)" \
            "$(sed -n 's/.* 99% \([0-9.]*\) ms.*/\1/p' <<<"$lines" | median)" \
            "$(sed -n 's/.*processor \([0-9.]*\) %.*/\1/p' <<<"$lines" | median)" \
            "$(sed -n 's/.*, \([0-9.]*\) us per \(phase\|step\).*/\1/p' <<<"$lines" | median)" "$(load)"
    done
}

# Pacing on the X display: lateness of every pause's end against slowdown × 10 ms.
run_on_display "$build/bin/current_pacing" "$work/pacing"
pacing_figures "pacing" "$work/pacing"

if [ -x "$build/bin/spinning_wait" ]; then
    processor "$build/bin/spinning_wait" "spinning wait (pauses loop on DoEvents)"
fi

# A plain Qt window repainting spots like the charges' at the same pauses: the floor.
if [ -x "$build/bin/bare_repaint" ]; then
    run_on_display "$build/bin/bare_repaint" "$work/bare"
    pacing_figures "bare Qt window" "$work/bare"
fi

# A process that only sleeps the same pauses: how late the machine wakes any program.
if [ -x "$build/bin/bare_sleep" ]; then
    run_on_display "$build/bin/bare_sleep" "$work/sleep"
    pacing_figures "bare sleep" "$work/sleep"
fi
