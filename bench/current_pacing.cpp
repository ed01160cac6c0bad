// How evenly the charges are paced and what each phase of them costs: the bench's main window
// runs its current animation for a few seconds at the slowdowns 1, 5 and 20, and for every
// pause the tick of the animation's timer is compared with the moment its countdown began
// plus its interval. Prints the lateness of the ticks (median, 90th and 99th percentiles, worst), the
// time from one tick to the next beyond the interval (the drawing of a phase and the event
// handling), and the processor time per phase. A figure-printing tool, not a test.
//
//   current_pacing [SECONDS]      (runs on the offscreen platform unless QT_QPA_PLATFORM is set)
#include "figures.h"
#include "pass_through_backend.h"
#include "forms/backend.h"
#include "forms/controls.h"
#include "forms/qt/backend.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QElapsedTimer clock_;

double nowMs()
{
    return clock_.nsecsElapsed() / 1e6;
}

// When the animation's timer last began a countdown, and of how long.
struct Countdown {
    double startedMs = 0;
    int intervalMs = 0;
};
Countdown animationCountdown;

// The Qt timer of the front end, noting when the animation's timer starts counting.
class WatchedTimer : public forms::TimerPeer {
public:
    WatchedTimer(std::unique_ptr<forms::TimerPeer> inner, bool animation)
        : inner_(std::move(inner)), animation_(animation) { }
    void start(int milliseconds) override
    {
        if (animation_)
            animationCountdown = {nowMs(), milliseconds};
        inner_->start(milliseconds);
    }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<forms::TimerPeer> inner_;
    bool animation_;
};

// The Qt front end with the animation's timer watched; everything else passes through.
class WatchingBackend : public PassThroughBackend {
public:
    using PassThroughBackend::PassThroughBackend;
    std::unique_ptr<forms::TimerPeer> createTimer(forms::Timer& timer) override
    {
        return std::make_unique<WatchedTimer>(inner_.createTimer(timer), timer.name() == "Timer1");
    }
};

// Runs the charges for `seconds` at `slowdown` and prints the figures.
void measure(int slowdown, double seconds)
{
    Form1 form;
    form.Show();
    form.HScroll1.Value = std::int16_t(slowdown);
    // The first cycle, with the window's first painting, is left out of the figures.
    constexpr int warmUp = 3;
    std::vector<double> lateness;
    std::vector<double> beyond;
    int ticks = 0;
    double lastTick = -1;
    double processorBefore = 0;
    double wallBefore = 0;
    const auto tick = form.Timer1.Tick;
    form.Timer1.Tick = [&] {
        const double now = nowMs();
        if (++ticks == warmUp) {
            processorBefore = processorMs();
            wallBefore = now;
        }
        if (ticks > warmUp) {
            lateness.push_back(now - animationCountdown.startedMs - animationCountdown.intervalMs);
            beyond.push_back(now - lastTick - animationCountdown.intervalMs);
        }
        lastTick = now;
        tick();
    };
    QEventLoop loop;
    double processorAfter = 0;
    double wallAfter = 0;
    QTimer::singleShot(0, [&] {
        form.Image1_Click();
        loop.quit();
    });
    QTimer::singleShot(int(seconds * 1000), [&] {
        processorAfter = processorMs();
        wallAfter = nowMs();
        form.Image1_Click();
    });
    loop.exec();
    const double processor = processorAfter - processorBefore;
    const double wall = wallAfter - wallBefore;
    form.Timer1.Tick = tick;
    std::printf("slowdown %2d (pause %3d ms): %5zu phases; tick lateness median %.3f ms, 90%% %.3f ms, 99%% %.3f ms, worst %.3f ms; "
                "tick to tick beyond the pause median %.3f ms, worst %.3f ms; processor %.1f %% of one core, %.0f us per phase\n",
                slowdown, slowdown * 10, lateness.size(), percentile(lateness, 0.5), percentile(lateness, 0.9),
                percentile(lateness, 0.99), percentile(lateness, 1.0), percentile(beyond, 0.5), percentile(beyond, 1.0), 100 * processor / wall,
                lateness.empty() ? 0.0 : 1000 * processor / double(lateness.size()));
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const double seconds = argc > 1 ? std::atof(argv[1]) : 5.0;
    QApplication app(argc, argv);
    forms::qt::install();
    WatchingBackend watching(forms::backend());
    forms::setBackend(&watching);
    clock_.start();
    for (int slowdown : {1, 5, 20})
        measure(slowdown, seconds);
    return 0;
}
