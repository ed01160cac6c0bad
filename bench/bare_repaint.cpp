// What the machine and Qt charge for an animation like the charges', before any of the bench's
// own work: a plain window of the bench's size whose timer, every `pause`, moves a ring of 49
// small discs one step round a rectangle the size of the wire loop and repaints just those
// spots. Prints, at the pauses of slowdowns 1, 5 and 20 (10, 50 and 200 ms), how late the timer's ticks come
// against the moment each pause was due (median and 99th percentile), the processor share of
// one core and the processor time per step. A figure-printing tool, not a test.
//
//   bare_repaint [SECONDS]      (on the X display of $DISPLAY unless QT_QPA_PLATFORM is set)
#include "figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <vector>

namespace {

// Discs every 24.5 pixels round the loop of the bench at a client width of 800, shifted by a
// third of that spacing at each step, as the three phases of the charges are.
class Ring : public QWidget {
public:
    Ring()
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(800, 450);
    }
    void step()
    {
        for (const QPoint& centre : discs_)
            update(QRect(centre - QPoint(4, 4), QSize(9, 9)));
        phase_ = (phase_ + 1) % 3;
        discs_.clear();
        const double gap = 24.5;
        const double shift = phase_ * gap / 3;
        for (double x = 362.667 + shift; x <= 600; x += gap)
            discs_.emplace_back(int(x), 8);
        for (double y = 8 + shift; y <= 400; y += gap)
            discs_.emplace_back(600, int(y));
        for (double x = 600 - shift; x >= 362.667; x -= gap)
            discs_.emplace_back(int(x), 400);
        for (double y = 400 - shift; y >= 8; y -= gap)
            discs_.emplace_back(362, int(y));
        for (const QPoint& centre : discs_)
            update(QRect(centre - QPoint(4, 4), QSize(9, 9)));
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.fillRect(event->rect(), QColor(224, 224, 224));
        painter.setPen(Qt::black);
        painter.setBrush(QColor(255, 255, 0));
        for (const QPoint& centre : discs_)
            painter.drawEllipse(centre, 3, 3);
    }

private:
    std::vector<QPoint> discs_;
    int phase_ = 0;
};

// Steps the ring for `seconds` after a second of settling, each pause counted from the end
// of the step before, as the bench's pauses are.
void measure(Ring& ring, int pauseMs, double seconds)
{
    QElapsedTimer clock;
    clock.start();
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    std::vector<double> lateness;
    bool counting = false;
    double due = 0;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (counting)
            lateness.push_back(double(clock.nsecsElapsed()) / 1e6 - due);
        ring.step();
        due = double(clock.nsecsElapsed()) / 1e6 + pauseMs;
        timer.start(pauseMs);
    });
    timer.start(pauseMs);
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();
    counting = true;
    const double processorBefore = processorMs();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const double processor = processorMs() - processorBefore;
    timer.stop();
    printSteps(pauseMs, lateness, processor, double(wall.elapsed()));
}

} // namespace

int main(int argc, char* argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    QApplication app(argc, argv);
    Ring ring;
    ring.show();
    for (int pause : {10, 50, 200})
        measure(ring, pause, seconds);
    return 0;
}
