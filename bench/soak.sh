#!/usr/bin/env bash
# The long random-use run: the soak test (tests/tst_soak.cpp) with many actions over several
# seeds, on a build without sanitizers so that the memory figures are the program's own. For
# every seed it prints the actions run, the sessions, the time, whether a rule of the bench
# was broken (with the test's report), the resident memory after the warm-up and at the end,
# and the heap in use at the same two points. Exits non-zero if a seed broke a rule or the
# resident memory grew by 2 MB or more.
#
#   bench/soak.sh [TEST_PROGRAM] [ACTIONS_PER_SEED] [SEED...]
#
# TEST_PROGRAM defaults to build/bin/tst_soak, ACTIONS_PER_SEED to 25000, the seeds to
# 20261212 and three taken from the clock.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
program=$(realpath "${1:-$here/../build/bin/tst_soak}")
actions=${2:-25000}
shift $(($# > 2 ? 2 : $#))
seeds=("$@")
if [ ${#seeds[@]} -eq 0 ]; then
    seeds=(20261212)
    for i in 1 2 3; do seeds+=($(( ($(date +%s%N) / 1000 + i * 7919) % 1000000007 ))); done
fi
growth_limit_kb=2048

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

total_actions=0
failures=0
start=$(date +%s)
printf '%-12s %8s %8s %8s  %-6s %12s %12s %10s %12s\n' seed actions sessions seconds result "RSS warm kB" "RSS end kB" \
    "growth kB" "heap grew kB"
for seed in "${seeds[@]}"; do
    log="$work/$seed.log"
    status=0
    QT_QPA_PLATFORM=offscreen LC_ALL=C.UTF-8 QTEST_FUNCTION_TIMEOUT=86400000 \
        BENCH_SOAK_SEED="$seed" BENCH_SOAK_ACTIONS="$actions" \
        "$program" randomUse >"$log" 2>&1 || status=$?
    summary=$(grep -o 'soak: seed [0-9]*: [0-9]* actions in [0-9]* sessions, [0-9.]* s' "$log" | tail -n 1 || true)
    memory=$(grep -o 'soak: memory: RSS [0-9]* kB after warm-up, [0-9]* kB at the end' "$log" | tail -n 1 || true)
    heap=$(grep -o 'heap in use [0-9]* kB, [0-9]* kB, growth -\?[0-9]* kB' "$log" | tail -n 1 | sed -E 's/.*growth (-?[0-9]+) kB/\1/' || true)
    done_actions=$(sed -E 's/.*: ([0-9]+) actions.*/\1/' <<<"$summary")
    sessions=$(sed -E 's/.* in ([0-9]+) sessions.*/\1/' <<<"$summary")
    seconds=$(sed -E 's/.*, ([0-9.]+) s$/\1/' <<<"$summary")
    warm=$(sed -E 's/.*RSS ([0-9]+) kB after.*/\1/' <<<"$memory")
    end=$(sed -E 's/.*, ([0-9]+) kB at the end/\1/' <<<"$memory")
    result=pass
    if [ "$status" -ne 0 ] || [ -z "$summary" ]; then
        result=FAIL
    fi
    growth=""
    if [ -n "$warm" ] && [ -n "$end" ]; then
        growth=$((end - warm))
        [ "$growth" -lt "$growth_limit_kb" ] || result=FAIL
    fi
    printf '%-12s %8s %8s %8s  %-6s %12s %12s %10s %12s\n' "$seed" "${done_actions:-?}" "${sessions:-?}" "${seconds:-?}" \
        "$result" "${warm:-?}" "${end:-?}" "${growth:-?}" "${heap:-?}"
    total_actions=$((total_actions + ${done_actions:-0}))
    if [ "$result" = FAIL ]; then
        failures=$((failures + 1))
        echo "--- seed $seed ---"
        grep -E '^(FAIL|QWARN.*seed|  #|replay:|last actions:)|ERROR|runtime error' "$log" | head -n 80 || tail -n 40 "$log"
    fi
done
echo "total: ${total_actions} actions over ${#seeds[@]} seeds in $(( $(date +%s) - start )) s, ${failures} failed"
[ "$failures" -eq 0 ]
