// What this machine's scheduler gives any program that sleeps as the bench's pauses do: a
// process with no window and no work that sleeps until a moment 10, 50 or 200 ms after it woke
// (slowdowns 1, 5 and 20), on the monotonic clock. Prints, in the lines of bare_repaint, how
// late it wakes (median and 99th percentile), its processor share of one core and the
// processor time per wake-up. A figure-printing tool, not a test.
//
//   bare_sleep [SECONDS]
#include "figures.h"

#include <time.h>

#include <cstdlib>
#include <vector>

namespace {

double nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
}

void measure(int pauseMs, double seconds)
{
    std::vector<double> lateness;
    const double processorBefore = processorMs();
    const double start = nowMs();
    while (nowMs() - start < seconds * 1000) {
        const double due = nowMs() + pauseMs;
        timespec until{};
        until.tv_sec = time_t(due / 1000);
        until.tv_nsec = long((due - double(until.tv_sec) * 1000) * 1e6);
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) != 0) {
        }
        lateness.push_back(nowMs() - due);
    }
    const double processor = processorMs() - processorBefore;
    const double wall = nowMs() - start;
    printSteps(pauseMs, lateness, processor, wall);
}

} // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    for (int pause : {10, 50, 200})
        measure(pause, seconds);
    return 0;
}
