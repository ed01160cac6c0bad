// What the bench's routines cost, one at a time, on the offscreen platform: the layout
// (`ekran`) at client widths 800 and 3840, the compass dial (`kompas`), the rheostat chain
// (`HScroll2_Change` → `raschet` → `strelka` → `otvet`), one phase of the running charges and
// a full repaint of the window's surface; a journal of 10 or 1000 runs opened from its file into
// the journal's window; the journal with 50 runs redrawn after one typed angle, beside a bare Qt
// window of the journal's size repainted in the same run, whose ratio is the journal's figure.
// A figure-printing tool, not a test.
//
//   micro_benchmarks [--ratio=R] [Google Benchmark flags]
//
// --ratio sets the device pixel ratio (QT_SCALE_FACTOR) before the application starts;
// without it the environment's QT_SCALE_FACTOR, if any, holds.
#include "pass_through_backend.h"
#include "forms/backend.h"
#include "forms/files.h"
#include "forms/qt/backend.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The animation's pauses shortened to one turn of the event loop: its timer fires at once,
// so a phase costs its drawing, its erasing and the repaint of what it touched, no waiting.
class ImmediateTimer : public forms::TimerPeer {
public:
    explicit ImmediateTimer(std::unique_ptr<forms::TimerPeer> inner) : inner_(std::move(inner)) { }
    void start(int) override { inner_->start(0); }
    void stop() override { inner_->stop(); }

private:
    std::unique_ptr<forms::TimerPeer> inner_;
};

// The Qt front end with the animation's timer made immediate; everything else passes through.
class ImmediatePauseBackend : public PassThroughBackend {
public:
    using PassThroughBackend::PassThroughBackend;
    std::unique_ptr<forms::TimerPeer> createTimer(forms::Timer& timer) override
    {
        auto peer = inner_.createTimer(timer);
        if (timer.name() == "Timer1")
            return std::make_unique<ImmediateTimer>(std::move(peer));
        return peer;
    }
};

// The main window shown at a client area of `width` by 9/16 of it, its first painting done.
std::unique_ptr<Form1> shownForm(int width)
{
    auto form = std::make_unique<Form1>();
    form->Show();
    form->peer().resizeClient(width, width * 9 / 16);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return form;
}

// Lets the window repaint what the last routine touched, outside the timed part.
void settle(benchmark::State& state)
{
    state.PauseTiming();
    QCoreApplication::processEvents();
    state.ResumeTiming();
}

// Lays the bench out for the client width (the source off: dial, wires, labels).
void BM_ekran(benchmark::State& state)
{
    const auto form = shownForm(int(state.range(0)));
    for (auto _ : state) {
        form->ekran();
        settle(state);
    }
}
BENCHMARK(BM_ekran)->Arg(800)->Arg(3840)->Unit(benchmark::kMicrosecond);

// Draws the compass dial alone.
void BM_kompas(benchmark::State& state)
{
    const auto form = shownForm(int(state.range(0)));
    for (auto _ : state) {
        form->kompas();
        settle(state);
    }
}
BENCHMARK(BM_kompas)->Arg(800)->Arg(3840)->Unit(benchmark::kMicrosecond);

// A move of the rheostat with the source on: the current, the ammeter, the needle and the
// answers, the rheostat alternating between 60 and 75 Ω so that every one of them changes.
void BM_HScroll2_Change(benchmark::State& state)
{
    const auto form = shownForm(int(state.range(0)));
    form->istochnik = 1;
    form->ekran_0();
    bool high = false;
    for (auto _ : state) {
        state.PauseTiming();
        form->HScroll2.Value = std::int16_t(high ? 75 : 60);
        high = !high;
        state.ResumeTiming();
        form->HScroll2_Change();
        settle(state);
    }
}
BENCHMARK(BM_HScroll2_Change)->Arg(800)->Unit(benchmark::kMicrosecond);

// Whole cycles of the running charges through `tok2` itself, with the pause shortened to one
// turn of the event loop; the time per phase (a third of a cycle: the charges drawn, the
// stretch over the switch, the charges painted out and the touched tiles repainted) is the
// counter `phase`.
void BM_tok2_phase(benchmark::State& state)
{
    const auto form = shownForm(int(state.range(0)));
    form->zamedlenie = 1;
    int phases = 0;
    const auto tick = form->Timer1.Tick;
    form->Timer1.Tick = [&] {
        tick();
        if (++phases % 3 == 0)
            form->istochnik = 0;
    };
    for (auto _ : state) {
        form->istochnik = 1;
        form->tok2();
    }
    form->Timer1.Tick = tick;
    state.counters["phase"] = benchmark::Counter(3, benchmark::Counter::kIsIterationInvariantRate
                                                        | benchmark::Counter::kInvert);
}
BENCHMARK(BM_tok2_phase)->Arg(800)->Unit(benchmark::kMicrosecond);

// A full repaint of the window's surface: both layers and every lightweight control.
void BM_full_repaint(benchmark::State& state)
{
    const auto form = shownForm(int(state.range(0)));
    auto* surface = dynamic_cast<forms::qt::QtWindowPeer&>(form->peer()).surface();
    for (auto _ : state)
        benchmark::DoNotOptimize(surface->grab());
}
BENCHMARK(BM_full_repaint)->Arg(800)->Arg(3840)->Unit(benchmark::kMicrosecond);

// A saved journal of that many runs opened into the journal's window: the file read, the rows
// processed, the table, the graph and the calculation shown.
void BM_journal_open(benchmark::State& state)
{
    std::string file = "Место;Лаборатория\nДата;14.12.2026\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n";
    for (int run = 1; run <= state.range(0); ++run)
        file += std::to_string(run) + ";8;10;" + std::to_string(run % 90 + 10) + ";0,229;21,5;22;21,75;20,4\n";
    forms::setOpenFileFunction([&file](const std::string&, const std::string&, std::string& content, std::uint64_t) {
        content = file;
        return forms::FileResult{forms::FileOutcome::Done, "runs.csv", {}};
    });
    Form1 form;
    form.mnuFileJournal_Click();
    Form3& journal = form.Form3();
    journal.toggleCalculation();
    for (auto _ : state) {
        journal.openJournal();
        benchmark::DoNotOptimize(journal.Grid1.rowCount());
    }
    forms::setOpenFileFunction({});
}
BENCHMARK(BM_journal_open)->Arg(10)->Arg(1000)->Unit(benchmark::kMillisecond);

// The journal of 50 runs beside the bench, the calculation shown, after one typed angle: the angle
// kept, the table, the calculation and the graph shown anew and the whole window repainted.
void BM_journal_typed_angle(benchmark::State& state)
{
    const auto bench = shownForm(800);
    Form3& journal = bench->Form3();
    journal.ShowWith(*bench, false);
    for (int i = 0; i < 50; ++i) {
        journal.log.add({8, 2, double(10 + i), 0.6 - i * 0.01});
        journal.log.setAngle(std::size_t(i), 1, "30");
        journal.log.setAngle(std::size_t(i), 2, "31");
    }
    journal.toggleCalculation();
    QCoreApplication::processEvents();
    QWidget* window = dynamic_cast<forms::qt::QtWindowPeer&>(journal.peer()).window();
    int typed = 0;
    for (auto _ : state) {
        journal.log.setAngle(0, 1, ++typed % 2 ? "30,5" : "30");
        journal.refresh();
        benchmark::DoNotOptimize(window->grab());
    }
}
BENCHMARK(BM_journal_typed_angle)->Unit(benchmark::kMicrosecond);

// A bare Qt window of the journal's size, a table's worth of text painted: the floor the
// journal's redraw is measured against.
void BM_bare_window_repaint(benchmark::State& state)
{
    class Bare : public QWidget {
    protected:
        void paintEvent(QPaintEvent*) override
        {
            QPainter painter(this);
            painter.fillRect(rect(), Qt::white);
            for (int row = 0; row < 20; ++row)
                painter.drawText(8, 20 + row * 24, QStringLiteral("%1   8   2   10   0,600   30   31   30,5   20,4").arg(row + 1));
        }
    } bare;
    bare.resize(760, 560);
    bare.show();
    QCoreApplication::processEvents();
    for (auto _ : state)
        benchmark::DoNotOptimize(bare.grab());
}
BENCHMARK(BM_bare_window_repaint)->Unit(benchmark::kMicrosecond);

// Passes Qt's messages on, except the offscreen platform's note on every window it cannot size.
QtMessageHandler standardHandler = nullptr;
void quietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QStringLiteral("propagateSizeHints")))
        standardHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[])
{
    std::vector<char*> arguments;
    for (int i = 0; i < argc; ++i) {
        if (std::strncmp(argv[i], "--ratio=", 8) == 0)
            qputenv("QT_SCALE_FACTOR", argv[i] + 8);
        else
            arguments.push_back(argv[i]);
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    standardHandler = qInstallMessageHandler(quietOffscreen);
    int count = int(arguments.size());
    QApplication app(count, arguments.data());
    forms::qt::install();
    ImmediatePauseBackend immediate(forms::backend());
    forms::setBackend(&immediate);
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    benchmark::AddCustomContext("device_pixel_ratio", std::to_string(qApp->devicePixelRatio()));
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
