// The source switch and the charges running round the coil: where the charges stand in each
// phase, which way they go, that they leave the wires clean, and how the animation shares
// its pauses with every other thing the student does meanwhile.
#include "support/bench_test.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace {

const QColor chargeColour(235, 253, 74);
const QColor wireColour(128, 128, 128);

// Design client width 800: the loop's sides and the steps between the charges.
constexpr double leftX = 362.667;   // X1
constexpr double rightX = 600;      // X2
constexpr double topY = 8;          // Y1
constexpr double bottomY = 400;     // Y2
constexpr double stepX = (rightX - leftX) / 48;
constexpr double stepY = (bottomY - topY) / 48;

bool isCharge(const QColor& colour)
{
    return colour.alpha() == 255 && colour.rgb() == chargeColour.rgb();
}

int chargePixels(const QImage& image)
{
    const QImage plain = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            count += line[x] == chargeColour.rgba();
    }
    return count;
}

// The centres of the runs of charge colour along a row (y fixed) or a column (x fixed) of
// logical pixels, from `from` to `to`.
std::vector<double> chargesAlong(const QImage& image, bool row, int fixed, int from, int to)
{
    std::vector<double> centres;
    int start = -1;
    for (int i = from; i <= to + 1; ++i) {
        const bool charge = i <= to && isCharge(row ? benchtest::pixelAt(image, i, fixed) : benchtest::pixelAt(image, fixed, i));
        if (charge && start < 0)
            start = i;
        if (!charge && start >= 0) {
            centres.push_back((start + i - 1) / 2.0);
            start = -1;
        }
    }
    return centres;
}

std::vector<double> topRow(const QImage& image) { return chargesAlong(image, true, int(topY), 0, 799); }
std::vector<double> bottomRow(const QImage& image) { return chargesAlong(image, true, int(bottomY), 0, 799); }
std::vector<double> rightColumn(const QImage& image) { return chargesAlong(image, false, int(rightX), 0, 449); }

// How far the charges of `later` lie from the nearest charges of `earlier`, the same for
// all of them when the charges have moved on together; NaN when they have not.
double shift(const std::vector<double>& earlier, const std::vector<double>& later)
{
    if (earlier.empty() || later.empty())
        return std::nan("");
    std::vector<double> moves;
    for (double c : later) {
        const auto nearest = std::min_element(earlier.begin(), earlier.end(),
                                              [c](double a, double b) { return std::abs(a - c) < std::abs(b - c); });
        moves.push_back(c - *nearest);
    }
    const auto [low, high] = std::minmax_element(moves.begin(), moves.end());
    if (*high - *low > 1.5)
        return std::nan("");
    return (*low + *high) / 2;
}

QString listed(const std::vector<double>& values)
{
    QStringList parts;
    for (double v : values)
        parts << QString::number(v);
    return parts.join(' ');
}

forms::qt::QtWindowPeer& peerOf(Form1& form)
{
    return dynamic_cast<forms::qt::QtWindowPeer&>(form.peer());
}

// A real click of the mouse at a point of a control that takes it there.
void clickAt(Form1& form, const forms::Control& control, double widthShare, double heightShare)
{
    const forms::RectF box = control.bounds();
    const QPoint where(int(box.left + box.width * widthShare), int(box.top + box.height * heightShare));
    QCOMPARE(form.controlAt(where.x(), where.y()), &control);
    QTest::mouseClick(peerOf(form).surface(), Qt::LeftButton, {}, where);
}

// The source picture, clear of the lamp and the value labels that lie on it.
void clickSource(Form1& form) { clickAt(form, form.Image1, 0.1, 0.5); }
void clickSwitch(Form1& form) { clickAt(form, form.Lblvkl, 0.5, 0.5); }
void clickVoltammeter(Form1& form) { clickAt(form, form.Image3, 0.5, 0.3); }

void post(std::function<void()> action)
{
    QTimer::singleShot(0, std::move(action));
}

// Watches the animation's pauses: every tick of Timer1 ends a pause in which one phase of
// charges stands on the screen. At each tick it keeps what the screen-only layer shows and
// then runs the test's own step for that tick. A watchdog switches the source off should a
// test never do so.
class Pauses {
public:
    explicit Pauses(Form1& form) : form_(form), original_(form.Timer1.Tick)
    {
        form.Timer1.Tick = [this, tick = original_] {
            ++count;
            intervals.push_back(form_.Timer1.Interval);
            times.push_back(clock.elapsed());
            screens.push_back(benchtest::layer(form_, forms::Layer::Screen).copy());
            persistentCharges = persistentCharges || chargePixels(benchtest::layer(form_, forms::Layer::Persistent)) > 0;
            tick();
            if (onTick)
                onTick(count);
        };
        clock.start();
        QObject::connect(&watchdog_, &QTimer::timeout, [this] {
            watchdogFired = true;
            form_.istochnik = 0;
        });
        watchdog_.setSingleShot(true);
        watchdog_.start(30000);
    }
    ~Pauses() { form_.Timer1.Tick = original_; }
    const QImage& screenAt(int tick) const { return screens.at(tick - 1); }

    int count = 0;
    std::vector<int> intervals;
    std::vector<qint64> times;
    std::vector<QImage> screens;
    bool persistentCharges = false;
    bool watchdogFired = false;
    QElapsedTimer clock;
    std::function<void(int tick)> onTick;

private:
    Form1& form_;
    std::function<void()> original_;
    QTimer watchdog_;
};

void checkDrawingStateRestored(Form1& form)
{
    QCOMPARE(form.FillStyle, std::int16_t(1));
    QCOMPARE(form.FillColor, form.BackColor);
    QCOMPARE(form.DrawWidth, std::int16_t(1));
    QCOMPARE(form.ForeColor, forms::rgb(0, 0, 0));
    QVERIFY(form.AutoRedraw);
}

// No charge left on either layer, the persistent layer exactly wire grey along the middle of
// every side, and nothing on the screen-only layer but wire grey: no trace of a charge.
void checkWiresClean(Form1& form)
{
    const QImage persistent = benchtest::layer(form, forms::Layer::Persistent);
    const QImage screen = benchtest::layer(form, forms::Layer::Screen);
    QCOMPARE(chargePixels(persistent), 0);
    QCOMPARE(chargePixels(screen), 0);
    const double x1 = form.X1;
    const double x2 = form.X2;
    const double y1 = form.Y1;
    const double y2 = form.Y2;
    for (double x = x1 + 4; x <= x2 - 4; x += 0.5)
        for (double y : {y1, y2})
            QVERIFY2(benchtest::pixelAt(persistent, x, y) == wireColour,
                     qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(benchtest::pixelAt(persistent, x, y).name())));
    for (double y = y1 + 4; y <= y2 - 4; y += 0.5)
        for (double x : {x1, x2})
            QVERIFY2(benchtest::pixelAt(persistent, x, y) == wireColour,
                     qPrintable(QString("(%1, %2) is %3").arg(x).arg(y).arg(benchtest::pixelAt(persistent, x, y).name())));
    // The repainted stretch over the switch has smoothed edges, drawn again in every phase:
    // partly covering grey, red, green and blue alike (give or take the rounding of the
    // layer's premultiplied colours, which at the faintest edges makes them lighter), where a
    // trace of a charge would leave far less blue than red and green.
    const QImage premultiplied = screen.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto grey = [](QRgb p) {
        const bool neutral = std::abs(qRed(p) - qBlue(p)) <= 3 && std::abs(qGreen(p) - qBlue(p)) <= 3;
        return neutral && (qAlpha(p) < 255 || std::abs(qBlue(p) - 128) <= 2);
    };
    for (int y = 0; y < premultiplied.height(); ++y)
        for (int x = 0; x < premultiplied.width(); ++x) {
            const QRgb p = premultiplied.pixel(x, y);
            if (qAlpha(p) != 0 && !grey(p))
                QFAIL(qPrintable(QString("screen-only layer at device pixel (%1, %2): %3").arg(x).arg(y).arg(QColor::fromRgba(p).name(QColor::HexArgb))));
        }
}

} // namespace

class TestCurrent : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    // Switching on locks the window and runs the charges inside the click until a second
    // click switches off; the path is taken from the loop and the switch.
    void switchingOnAndOff()
    {
        Form1 form;
        form.Show();
        QCOMPARE(form.ScaleWidth(), 800.0F);
        form.ForeColor = forms::rgb(200, 0, 0);
        form.FillColor = forms::rgb(0, 0, 200);
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 1) {
                QCOMPARE(form.istochnik, std::int16_t(1));
                QCOMPARE(form.BorderStyle.get(), std::int16_t(1));
                QVERIFY(form.Image10.Visible);
                QVERIFY(!form.AutoRedraw);
                QCOMPARE(form.FillStyle, std::int16_t(0));
                QCOMPARE(form.DrawWidth, std::int16_t(1));
                QCOMPARE(form.e_color1, forms::rgb(235, 253, 74));
                QCOMPARE(form.e_color2, form.color_provod);
                QCOMPARE(form.Xt1, form.X1);
                QCOMPARE(form.Xt2, double(form.X2));
                QCOMPARE(form.Yt1, 8.0);
                QCOMPARE(form.Yt2, std::int16_t(400));
            }
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(pauses.count, 3);
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
        QVERIFY(!form.Image10.Visible);
        QVERIFY(!form.Timer1.Enabled);
        checkDrawingStateRestored(form);
    }

    // At width 800, phase 0 puts seventeen charges on the side through the compass, 24.5
    // pixels apart from y = 8 to y = 400; the three sides clear of the switch carry 17, 16
    // and 16 charges in phases 0, 1 and 2. Nothing of it enters the persistent layer.
    void chargesOfEachPhase_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("charges");
        QTest::newRow("phase 0") << 0 << 17;
        QTest::newRow("phase 1") << 1 << 16;
        QTest::newRow("phase 2") << 2 << 16;
    }

    void chargesOfEachPhase()
    {
        QFETCH(int, phase);
        QFETCH(int, charges);
        Form1 form;
        form.Show();
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        QCOMPARE(pauses.count, 3);
        QVERIFY2(!pauses.persistentCharges, "the charges never enter the persistent layer");
        const QImage screen = pauses.screenAt(phase + 1);
        QCOMPARE(int(topRow(screen).size()), charges);
        QCOMPARE(int(rightColumn(screen).size()), charges);
        QCOMPARE(int(bottomRow(screen).size()), charges);
        // The first charge of each side, one step further along in each phase.
        QVERIFY2(std::abs(topRow(screen).front() - (leftX + phase * stepX)) <= 1,
                 qPrintable(listed(topRow(screen))));
        QVERIFY2(std::abs(rightColumn(screen).front() - (topY + phase * stepY)) <= 1,
                 qPrintable(listed(rightColumn(screen))));
        QVERIFY2(std::abs(bottomRow(screen).back() - (rightX - phase * stepX)) <= 1,
                 qPrintable(listed(bottomRow(screen))));
        if (phase == 0) {
            for (int k = 0; k <= 16; ++k) {
                const double y = 8 + 24.5 * k;
                QVERIFY2(isCharge(benchtest::pixelAt(screen, rightX, y)), qPrintable(QString("charge at y = %1").arg(y)));
                if (k < 16)
                    QVERIFY2(!isCharge(benchtest::pixelAt(screen, rightX, y + 12.25)),
                             qPrintable(QString("no charge at y = %1").arg(y + 12.25)));
            }
        }
    }

    // In every phase the stretch of the left side over the middle third of the switch,
    // y = 185.556 to 214.444 at x = 362.667, is wire grey over any charge drawn there.
    void stretchOverTheSwitchIsRepainted()
    {
        Form1 form;
        form.Show();
        QCOMPARE(float(form.X1), float(leftX));
        QVERIFY2(std::abs(form.y_centr + form.Image8.Height / 6 - 214.444) < 0.001, qPrintable(QString::number(form.y_centr)));
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        for (int tick = 1; tick <= 3; ++tick) {
            const QImage screen = pauses.screenAt(tick);
            for (int y = 186; y <= 214; ++y)
                QVERIFY2(benchtest::pixelAt(screen, leftX, y) == wireColour, qPrintable(QString("phase %1, y = %2").arg(tick - 1).arg(y)));
            for (int x : {359, 366})
                QVERIFY2(benchtest::pixelAt(screen, x, 200) == wireColour, qPrintable(QString("x = %1").arg(x)));
            for (int x : {355, 370})
                QCOMPARE(benchtest::pixelAt(screen, x, 200).alpha(), 0);
        }
        // Phase 0 has charges at y = 179.5 and 228.5 beside the stretch and one at 204 under
        // it; the stretch ends between them.
        const QImage first = pauses.screenAt(1);
        QVERIFY(isCharge(benchtest::pixelAt(first, leftX, 179.5)));
        QVERIFY(isCharge(benchtest::pixelAt(first, leftX, 228.5)));
        QCOMPARE(benchtest::pixelAt(first, leftX, 172).alpha(), 0);
        QCOMPARE(benchtest::pixelAt(first, leftX, 222).alpha(), 0);
    }

    // Forward, the charges run clockwise: right along the top, down through the compass.
    // Reversed, counter-clockwise. A switch click while they run takes effect at the next
    // cycle: the phases left in the current one keep the old way.
    void directionFollowsTheSwitch_data()
    {
        QTest::addColumn<bool>("reversedBefore");
        QTest::addColumn<bool>("reversedWhileRunning");
        QTest::newRow("forward: clockwise") << false << false;
        QTest::newRow("reversed: counter-clockwise") << true << false;
        QTest::newRow("reversed in the first pause") << false << true;
    }

    void directionFollowsTheSwitch()
    {
        QFETCH(bool, reversedBefore);
        QFETCH(bool, reversedWhileRunning);
        Form1 form;
        form.Show();
        if (reversedBefore)
            clickSwitch(form);
        QCOMPARE(form.kluch, std::int16_t(reversedBefore ? -1 : 1));
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 1 && reversedWhileRunning)
                clickSwitch(form);
            if (tick == 6)
                clickSource(form);
        };
        clickSource(form);
        QCOMPARE(pauses.count, 6);
        const auto along = [&](int tick) { return topRow(pauses.screenAt(tick)); };
        const auto down = [&](int tick) { return rightColumn(pauses.screenAt(tick)); };
        const double firstCycle = reversedBefore ? -1 : 1;
        const double secondCycle = reversedBefore || reversedWhileRunning ? -1 : 1;
        const double topMove = shift(along(2), along(3));
        QVERIFY2(std::abs(topMove - firstCycle * stepX) < 1, qPrintable(QString("%1: %2 / %3").arg(topMove).arg(listed(along(2)), listed(along(3)))));
        for (int tick : {4, 5}) {
            const double move = shift(along(tick), along(tick + 1));
            QVERIFY2(std::abs(move - secondCycle * stepX) < 1, qPrintable(QString("tick %1: %2").arg(tick).arg(move)));
            const double fall = shift(down(tick), down(tick + 1));
            // The right side runs down forward and up reversed.
            QVERIFY2(std::abs(fall - secondCycle * stepY) < 1, qPrintable(QString("tick %1: %2").arg(tick).arg(fall)));
        }
        QCOMPARE(form.kluch, std::int16_t(reversedBefore || reversedWhileRunning ? -1 : 1));
    }

    // A click on the source during a pause switches it off at once; the animation completes
    // the phases left in its cycle, each with its pause, then stops with the wires clean.
    void switchedOffDuringAPause_data()
    {
        QTest::addColumn<int>("phase");
        QTest::addColumn<int>("pausesAfter");
        QTest::newRow("in phase 0") << 0 << 2;
        QTest::newRow("in phase 1") << 1 << 1;
        QTest::newRow("in phase 2") << 2 << 0;
    }

    void switchedOffDuringAPause()
    {
        QFETCH(int, phase);
        QFETCH(int, pausesAfter);
        Form1 form;
        form.Show();
        Pauses pauses(form);
        const int offAt = 6 + phase + 1; // in the third cycle
        bool restoredAtOnce = false;
        pauses.onTick = [&](int tick) {
            if (tick == offAt) {
                clickSource(form);
                QCOMPARE(form.istochnik, std::int16_t(0));
                QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
                restoredAtOnce = form.AutoRedraw && form.FillStyle == 1;
            }
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(pauses.count - offAt, pausesAfter);
        QVERIFY2(restoredAtOnce, "the click's own run restores the drawing state at once");
        checkDrawingStateRestored(form);
        checkWiresClean(form);
    }

    // The pause is zamedlenie hundredths of a second, read anew before every pause.
    void pauseFollowsTheSlowdown_data()
    {
        QTest::addColumn<int>("slowdown");
        QTest::addColumn<int>("interval");
        QTest::newRow("1: 10 ms") << 1 << 10;
        QTest::newRow("5: 50 ms") << 5 << 50;
        QTest::newRow("20: 200 ms") << 20 << 200;
    }

    void pauseFollowsTheSlowdown()
    {
        QFETCH(int, slowdown);
        QFETCH(int, interval);
        Form1 form;
        form.Show();
        form.HScroll1.Value = std::int16_t(slowdown);
        QCOMPARE(form.zamedlenie, std::int16_t(slowdown));
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        QCOMPARE(pauses.intervals, (std::vector<int>{interval, interval, interval}));
        for (int i = 1; i < 3; ++i)
            QVERIFY2(pauses.times[i] - pauses.times[i - 1] >= interval,
                     qPrintable(QString("pause %1 lasted %2 ms").arg(i + 1).arg(pauses.times[i] - pauses.times[i - 1])));
    }

    void slowdownMovedWhileRunning()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 1)
                form.HScroll1.userSetValue(1);
            if (tick == 4)
                clickSource(form);
        };
        clickSource(form);
        QCOMPARE(pauses.intervals, (std::vector<int>{50, 10, 10, 10, 10, 10}));
    }

    // An odd width puts the bottom side on a half pixel; the charges' path rounds it to the
    // even neighbour.
    void bottomSideRoundsToEven_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("bottom");
        QTest::newRow("800") << 800 << 400;
        QTest::newRow("801: 400.5 rounds down") << 801 << 400;
        QTest::newRow("803: 401.5 rounds up") << 803 << 402;
    }

    void bottomSideRoundsToEven()
    {
        QFETCH(int, width);
        QFETCH(int, bottom);
        Form1 form;
        form.Show();
        peerOf(form).resizeClient(width, 460);
        QTRY_COMPARE(form.ScaleWidth(), float(width));
        QTRY_COMPARE(form.Y2, width / 2.0F);
        Pauses pauses(form);
        std::int16_t seen = 0;
        pauses.onTick = [&](int tick) {
            seen = form.Yt2;
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        QCOMPARE(seen, std::int16_t(bottom));
        QCOMPARE(int(chargesAlong(pauses.screenAt(1), true, bottom, 0, width - 1).size()), 17);
    }

    // A side of no length carries no charges, and the animation goes on with the others.
    void sidesOfNoLength_data()
    {
        QTest::addColumn<bool>("noWidth");
        QTest::addColumn<bool>("noHeight");
        QTest::newRow("no width") << true << false;
        QTest::newRow("no height") << false << true;
        QTest::newRow("a point") << true << true;
    }

    void sidesOfNoLength()
    {
        QFETCH(bool, noWidth);
        QFETCH(bool, noHeight);
        Form1 form;
        form.Show();
        if (noWidth)
            form.X1 = form.X2;
        if (noHeight)
            form.Y2 = form.Y1;
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 3)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(pauses.count, 3);
        const QImage screen = pauses.screenAt(1);
        const int horizontal = int(topRow(screen).size());
        const int vertical = int(rightColumn(screen).size());
        if (noWidth && noHeight) {
            QCOMPARE(chargePixels(screen), 0);
        } else if (noWidth) {
            QCOMPARE(horizontal, 1); // the corner charge of the side at x = 600
            // Both upright sides lie at x = 600, and so does the stretch repainted over the
            // switch, which covers the charge at y = 204.
            QCOMPARE(vertical, 16);
        } else {
            QCOMPARE(horizontal, 17);
            QCOMPARE(vertical, 1); // the corner charge of the top side
        }
        checkDrawingStateRestored(form);
    }

    // Switching on with a current above the limit: the overload message, the source off
    // again, no charge drawn and the drawing state as it was.
    void overloadOnSwitchingOn()
    {
        Form1 form;
        form.Show();
        form.HScroll3.Value = 12;
        form.HScroll4.Value = 0;
        form.HScroll2.Value = 5;
        benchtest::MessageRecorder messages;
        Pauses pauses(form);
        clickSource(form);
        QCOMPARE(int(messages.messages.size()), 1);
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(pauses.count, 0);
        QCOMPARE(chargePixels(benchtest::layer(form, forms::Layer::Screen)), 0);
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
        checkDrawingStateRestored(form);
    }

    // An overload found in a pause (the rheostat turned down) switches the source off; the
    // animation completes its cycle and stops.
    void overloadFoundDuringAPause()
    {
        Form1 form;
        form.Show();
        form.HScroll3.Value = 12;
        form.HScroll4.Value = 0;
        benchtest::MessageRecorder messages;
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 4) {
                form.HScroll2.userSetValue(5);
                QCOMPARE(form.istochnik, std::int16_t(0));
            }
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(int(messages.messages.size()), 1);
        QCOMPARE(pauses.count, 6);
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
        checkDrawingStateRestored(form);
        QCOMPARE(chargePixels(benchtest::layer(form, forms::Layer::Screen)), 0);
        QCOMPARE(chargePixels(benchtest::layer(form, forms::Layer::Persistent)), 0);
    }

    // A rheostat move while the charges flow recalculates the current at once; the charges
    // go on at their pace.
    void rheostatMovedWhileRunning()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        float before = 0;
        float after = 0;
        pauses.onTick = [&](int tick) {
            if (tick == 2) {
                before = form.I;
                form.HScroll2.userSetValue(30);
                after = form.I;
            }
            if (tick == 6)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY2(std::abs(before - 8.0F / 85) < 1e-6F, qPrintable(QString::number(before)));
        QVERIFY2(std::abs(after - 8.0F / 40) < 1e-6F, qPrintable(QString::number(after)));
        QCOMPARE(form.Reo, 30.0F);
        QCOMPARE(pauses.count, 6);
        QCOMPARE(pauses.intervals, (std::vector<int>(6, 50)));
    }

    // Switched on again while an older run is still in its pause: no new run nests inside
    // it, the click returns at once, and the older run goes on while the source is on, on
    // the screen only, until it is switched off for good.
    void switchedOnAgainWhileAnOlderRunIsSuspended()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        std::vector<QString> order;
        int onAgainAt = -1;
        int returnedAt = -1;
        bool screenOnly = true;
        pauses.onTick = [&](int tick) {
            if (tick == 2) {
                clickSource(form);
                order.push_back("off");
                post([&] {
                    onAgainAt = pauses.count;
                    order.push_back("on again");
                    clickSource(form);
                    returnedAt = pauses.count;
                    order.push_back("click returns");
                });
            }
            if (onAgainAt >= 0 && tick > onAgainAt + 3 && tick <= onAgainAt + 9)
                screenOnly = screenOnly && !form.AutoRedraw;
            if (onAgainAt >= 0 && tick == onAgainAt + 9)
                clickSource(form);
        };
        clickSource(form);
        order.push_back("run ends");
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(order, (std::vector<QString>{"off", "on again", "click returns", "run ends"}));
        QCOMPARE(returnedAt, onAgainAt);
        QVERIFY2(pauses.count >= onAgainAt + 9, qPrintable(QString("%1 pauses in all").arg(pauses.count)));
        QVERIFY2(screenOnly, "the cycles after the source came on again drew on the screen only");
        checkDrawingStateRestored(form);
        checkWiresClean(form);
    }

    // A storm of quick clicks on the source, switching it off and on again inside the
    // charges' pauses, nests no run in another: the handlers never nest deeper than one
    // click inside a run's pause, and the wires are clean once the source is off.
    // A window manager that ignores the locked size resizes the window while the charges
    // run: once the source is off, the scene is the one a fresh bench of that size shows,
    // with no old dial or wires beneath it and no hole in the new loop.
    void resizedWhileRunningLaysOutCleanlyWhenOff()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        pauses.onTick = [&](int tick) {
            if (tick == 2)
                peerOf(form).resizeClient(1000, 600);
            if (tick == 4)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        Form1 fresh;
        fresh.Show();
        peerOf(fresh).resizeClient(1000, 600);
        QCOMPARE(form.ScaleWidth(), 1000.0F);
        QVERIFY2(benchtest::layer(form, forms::Layer::Persistent) == benchtest::layer(fresh, forms::Layer::Persistent),
                 "the persistent scene is a fresh layout for the new size");
        checkWiresClean(form);
    }

    void sourceClickStormNestsNoDeeper()
    {
        Form1 form;
        form.Show();
        int deepest = 0;
        int clicked = 0;
        const auto source = form.Image1.Click;
        form.Image1.Click = [&] {
            deepest = std::max(deepest, forms::handlerDepth());
            ++clicked;
            source();
        };
        // Every click queued at once, as an auto-clicker's come: the first starts the charges
        // and the rest arrive in their pauses. An even number: the source ends off.
        constexpr int clicks = 2000;
        QWidget* surface = peerOf(form).surface();
        const forms::RectF box = form.Image1.bounds();
        const QPointF at(box.left + box.width * 0.1, box.top + box.height * 0.5);
        for (int i = 0; i < clicks; ++i)
            for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
                QCoreApplication::postEvent(surface, new QMouseEvent(type, at, surface->mapToGlobal(at), Qt::LeftButton,
                                                                     type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                     Qt::NoModifier));
        QTRY_COMPARE_WITH_TIMEOUT(clicked, clicks, 120000);
        QTRY_VERIFY(form.AutoRedraw);
        QVERIFY2(deepest <= 2, qPrintable(QString("handlers nested %1 deep").arg(deepest)));
        QCOMPARE(forms::handlerDepth(), 0);
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
        checkDrawingStateRestored(form);
        checkWiresClean(form);
    }

    // The answer shown while the current flows holds the charges still for its two seconds;
    // then they go on.
    void revealWhileRunning()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        int ticksBefore = -1;
        int ticksDuring = -1;
        bool chargesStoodStill = false;
        qint64 revealStart = -1;
        qint64 revealEnd = -1;
        pauses.onTick = [&](int tick) {
            if (tick == 1)
                post([&] {
                    ticksBefore = pauses.count;
                    revealStart = pauses.clock.elapsed();
                    const QImage shown = benchtest::layer(form, forms::Layer::Screen).copy();
                    QTimer::singleShot(1500, [&, shown] {
                        chargesStoodStill = chargePixels(shown) > 0 && benchtest::layer(form, forms::Layer::Screen) == shown;
                    });
                    clickVoltammeter(form);
                    revealEnd = pauses.clock.elapsed();
                    ticksDuring = pauses.count - ticksBefore;
                });
            if (revealEnd >= 0 && tick == ticksBefore + ticksDuring + 3)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QVERIFY2(revealEnd - revealStart >= 2000, qPrintable(QString("%1 ms").arg(revealEnd - revealStart)));
        QVERIFY2(ticksDuring <= 1, qPrintable(QString("%1 pauses ended during the reveal").arg(ticksDuring)));
        QVERIFY2(chargesStoodStill, "the charges stand still while the answer is shown");
        QVERIFY(pauses.count >= ticksBefore + ticksDuring + 3);
        QVERIFY(!form.lbl_a.Visible);
        checkWiresClean(form);
    }

    // The source switched on during a reveal runs the whole animation inside the reveal's
    // pause: the reveal ends only after the animation has stopped.
    void switchedOnDuringAReveal()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        std::vector<QString> order;
        QTimer::singleShot(100, [&] {
            order.push_back("on");
            clickSource(form);
            order.push_back("animation stops");
        });
        pauses.onTick = [&](int) {
            if (pauses.clock.elapsed() > 2600 && form.istochnik == 1) {
                QVERIFY(form.lbl_a.Visible && form.Lbl_b.Visible);
                clickSource(form);
                order.push_back("off");
            }
        };
        QElapsedTimer elapsed;
        elapsed.start();
        form.Image3_Click();
        order.push_back("reveal ends");
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(order, (std::vector<QString>{"on", "off", "animation stops", "reveal ends"}));
        QVERIFY(elapsed.elapsed() >= 2600);
        QVERIFY(!form.lbl_a.Visible);
    }

    // The About box opened while the charges flow: the animation stands at its phase while
    // the box is open and goes on when it is closed.
    void aboutBoxWhileRunning()
    {
        Form1 form;
        form.Show();
        Pauses pauses(form);
        benchtest::MessageRecorder messages;
        int ticksWhileOpen = -1;
        bool stoodStill = false;
        int closedAt = -1;
        messages.onShow = [&](const benchtest::Message&) {
            const int before = pauses.count;
            const QImage shown = benchtest::layer(form, forms::Layer::Screen).copy();
            QEventLoop open; // the box stays open a while, handling events as a modal box does
            QTimer::singleShot(300, &open, &QEventLoop::quit);
            open.exec();
            ticksWhileOpen = pauses.count - before;
            stoodStill = chargePixels(shown) > 0 && benchtest::layer(form, forms::Layer::Screen) == shown;
            closedAt = pauses.count;
        };
        pauses.onTick = [&](int tick) {
            if (tick == 1)
                post([&] { form.mnuHelpAbout_Click(); });
            if (closedAt >= 0 && tick == closedAt + 3)
                clickSource(form);
        };
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(int(messages.messages.size()), 1);
        QVERIFY2(ticksWhileOpen <= 1, qPrintable(QString("%1 pauses ended with the box open").arg(ticksWhileOpen)));
        QVERIFY2(stoodStill, "the charges stand still while the box is open");
        QVERIFY(pauses.count >= closedAt + 3);
    }

    // Closing the window while the charges flow asks first: No lets them go on, Yes ends the
    // program at once, wherever the animation stands.
    void closeRequestWhileRunning_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No: the animation goes on") << forms::vbNo;
        QTest::newRow("Yes: the program ends") << forms::vbYes;
    }

    void closeRequestWhileRunning()
    {
        QFETCH(int, answer);
        Form1 form;
        form.Show();
        Pauses pauses(form);
        benchtest::MessageRecorder messages(answer);
        benchtest::EndRecorder end;
        int answeredAt = -1;
        messages.onShow = [&](const benchtest::Message&) { answeredAt = pauses.count; };
        pauses.onTick = [&](int tick) {
            if (tick == 1)
                post([&] { peerOf(form).window()->close(); });
            if (answeredAt >= 0 && tick == answeredAt + 4)
                clickSource(form);
        };
        QElapsedTimer elapsed;
        elapsed.start();
        clickSource(form);
        QVERIFY(!pauses.watchdogFired);
        QCOMPARE(int(messages.messages.size()), 1);
        QCOMPARE(messages.messages[0].title, std::string("На Выход"));
        if (answer == forms::vbNo) {
            QCOMPARE(end.calls, 0);
            QVERIFY(peerOf(form).window()->isVisible());
            QVERIFY(pauses.count >= answeredAt + 4);
            QCOMPARE(form.istochnik, std::int16_t(0));
        } else {
            QCOMPARE(end.calls, 1);
            QVERIFY(forms::ending());
            QCOMPARE(pauses.count, answeredAt);
            QCOMPARE(form.istochnik, std::int16_t(1));
            QVERIFY2(elapsed.elapsed() < 5000, "the animation is abandoned at once");
        }
    }
};

QTEST_MAIN(TestCurrent)
#include "tst_current.moc"
