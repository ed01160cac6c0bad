// For the figure-printing tools: the processor time the process has used, percentiles of a
// series of measurements, and the line the floor tools print for a run of steps.
#pragma once

#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <vector>

// User and system time of the whole process so far, in milliseconds.
inline double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

// The value below which `share` of the values lie (the nearest rank); 0 for none.
inline double percentile(std::vector<double> values, double share)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, std::size_t(share * double(values.size() - 1) + 0.5))];
}

// The line bare_repaint and bare_sleep print for one pause length: the steps taken, how late
// they came (median and 99th percentile, ms), the processor share of one core over `wallMs`
// and the processor time per step. program_figures.sh reads it.
inline void printSteps(int pauseMs, const std::vector<double>& lateness, double processorUsedMs, double wallMs)
{
    const std::size_t steps = lateness.size();
    std::printf("slowdown %2d (pause %3d ms): %5zu steps; tick lateness median %.3f ms, 99%% %.3f ms; processor %.1f %% of one core, %.0f us per step\n",
                pauseMs / 10, pauseMs, steps, percentile(lateness, 0.5), percentile(lateness, 0.99), 100 * processorUsedMs / wallMs,
                steps > 0 ? 1000 * processorUsedMs / double(steps) : 0.0);
}
