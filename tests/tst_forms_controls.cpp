// The controls of the forms runtime: properties, stacking and clicks, sliders and their change
// event, timers, message boxes and the end of the program.
#include "support/bench_test.h"
#include "support/scroll_bar.h"

#include "forms/backend.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QWindow>
#include <QtTest>

#include <stdexcept>

namespace {

// Packed colour, used only as the form's background.
const forms::Color grey = forms::rgb(224, 224, 224);

// A window with a picture, a label over it, a line across both and a slider.
class Bench : public forms::Form {
public:
    // On the 400 × 300 form the label spans x 40–84 and y 40–92, inside the picture's x 20–220 and
    // y 20–150, and the 3-pixel line crosses both at y 60. The click rows aim at (60, 80), inside
    // both; (150, 100), on the picture alone; (150, 60), on the line over the picture; and (300,
    // 100), on nothing.
    Bench() : forms::Form(400, 300)
    {
        BackColor = grey;
        Cls();
        line.X1 = 0;
        line.Y1 = 60;
        line.X2 = 400;
        line.Y2 = 60;
        line.BorderWidth = 3;
        label.Left = 40;
        label.Top = 40;
        label.Width = 44;
        label.Height = 52;
        label.BackColor = forms::rgb(0, 0, 255);
        picture.Left = 20;
        picture.Top = 20;
        picture.Width = 200;
        picture.Height = 130;
        picture.Picture = "images/switch-right.svg";
        slider.Left = 20;
        slider.Top = 200;
        slider.Width = 200;
        slider.Height = 17;
        slider.Min = 0;
        slider.Max = 100;
        slider.LargeChange = 5;
        // Each handler only records which target was hit, so a test can compare the whole list and
        // see that one click reached exactly one handler.
        label.Click = [this] { clicks << "label"; };
        picture.Click = [this] { clicks << "picture"; };
        Click = [this] { clicks << "form"; };
        // Change reads Value inside the handler, so the list records the value as it stands when
        // the event fires.
        slider.Change = [this] { changes << int(slider.Value); };
    }
    // The declaration order is the stacking the tests expect: the line paints over the label, and
    // the label over the picture.
    forms::LineShape line{*this, "line"};
    forms::Label label{*this, "label"};
    forms::Image picture{*this, "picture"};
    forms::HScrollBar slider{*this, "slider"};
    // Filled by the handlers above; tests clear them after setup assignments that would fire
    // events.
    QStringList clicks;
    QList<int> changes;

    // The reference dynamic_cast throws std::bad_cast if the peer is not a QtWindowPeer; the
    // pointer cast below yields null instead.
    QWidget* surface() { return dynamic_cast<forms::qt::QtWindowPeer&>(peer()).surface(); }
    QScrollBar* sliderWidget() { return dynamic_cast<forms::qt::QtScrollBar*>(slider.peer()); }
};

} // namespace

class TestFormsControls : public QObject {
    Q_OBJECT

private slots:
    // Runs once, before any test builds a Bench.
    void initTestCase() { benchtest::installFrontEnd(); }

    // Positions and sizes are floats and must read back exactly as assigned, fractions included,
    // not rounded to whole pixels: Top here is 200 − 43.33333333, about 156.67.
    void propertiesReadBackAsAssigned()
    {
        Bench bench;
        bench.label.Left = float(236 + 0.0);
        bench.label.Top = float(800.0 / 4 - 86.66666666 / 2);
        bench.label.Width = float(1.0 / 6 * 800);
        QCOMPARE(bench.label.Left, 236.0F);
        QCOMPARE(bench.label.Top, float(800.0 / 4 - 86.66666666 / 2));
        // 1.0 / 6 * 800 and 800.0 / 6 are compared after both are cut to float.
        QCOMPARE(bench.label.Width, float(800.0 / 6));
        bench.line.X2 = 0.25F;
        QCOMPARE(bench.line.X2, 0.25F);
    }

    void clicksReachTheTopmostVisibleControl_data()
    {
        QTest::addColumn<QPoint>("where");
        QTest::addColumn<bool>("labelVisible");
        QTest::addColumn<int>("labelBackStyle");
        QTest::addColumn<QString>("expected");
        // BackStyle 1 and 0 give the rows' opaque and transparent label; the label takes the click
        // either way, and only hiding it lets the click through to the picture.
        QTest::newRow("label over the picture") << QPoint(60, 80) << true << 1 << "label";
        QTest::newRow("transparent label still takes it") << QPoint(60, 80) << true << 0 << "label";
        QTest::newRow("hidden label passes it on") << QPoint(60, 80) << false << 1 << "picture";
        QTest::newRow("picture outside the label") << QPoint(150, 100) << true << 1 << "picture";
        // The line lies over the picture at (150, 60), yet the click reaches the picture, so the
        // line takes no clicks.
        QTest::newRow("through the line to the picture") << QPoint(150, 60) << true << 1 << "picture";
        QTest::newRow("empty bench") << QPoint(300, 100) << true << 1 << "form";
    }
    void clicksReachTheTopmostVisibleControl()
    {
        QFETCH(QPoint, where);
        QFETCH(bool, labelVisible);
        QFETCH(int, labelBackStyle);
        QFETCH(QString, expected);
        Bench bench;
        // The form is shown first so that its surface exists; Visible and BackStyle then change on
        // the live form.
        bench.Show();
        bench.label.Visible = labelVisible;
        bench.label.BackStyle = std::int16_t(labelBackStyle);
        QTest::mouseClick(bench.surface(), Qt::LeftButton, {}, where);
        // A one-item list means that only the topmost control's handler ran, not the handlers of
        // the controls beneath it or the form's.
        QCOMPARE(bench.clicks, QStringList{expected});
    }

    void aClickIsPressAndReleaseOnOneControl()
    {
        Bench bench;
        bench.Show();
        // A press on the label released over the picture, and a right-button click, must both fire
        // nothing.
        QTest::mousePress(bench.surface(), Qt::LeftButton, {}, QPoint(60, 80));
        QTest::mouseRelease(bench.surface(), Qt::LeftButton, {}, QPoint(150, 100));
        QTest::mouseClick(bench.surface(), Qt::RightButton, {}, QPoint(60, 80));
        QVERIFY(bench.clicks.isEmpty());
        int depthInside = -1;
        // The runtime counts nested handlers: the count is 1 while a click handler runs and back
        // to 0 once it returns.
        bench.label.Click = [&] { depthInside = forms::handlerDepth(); };
        QTest::mouseClick(bench.surface(), Qt::LeftButton, {}, QPoint(60, 80));
        QCOMPARE(depthInside, 1);
        QCOMPARE(forms::handlerDepth(), 0);
    }

    void stackingOrderPaintsTheFirstOnTop()
    {
        Bench bench;
        bench.Show();
        const QImage shown = benchtest::grabSurface(bench);
        // At (60, 80) the blue label hides the picture; at (60, 60) the black 3-pixel line lies
        // over the label.
        QCOMPARE(benchtest::pixelAt(shown, 60, 80), QColor(0, 0, 255));
        QCOMPARE(benchtest::pixelAt(shown, 60, 60), QColor(0, 0, 0));
        bench.label.Visible = false;
        // Once hidden, the label no longer paints, so the point shows whatever lies beneath it.
        QVERIFY(benchtest::pixelAt(benchtest::grabSurface(bench), 60, 80) != QColor(0, 0, 255));
    }

    void symbolFontShowsGreekLetters()
    {
        Bench bench;
        bench.label.Caption = "a=-9.190°";
        // Without the symbol flag, the caption is shown as assigned.
        QCOMPARE(bench.label.displayText(), std::string("a=-9.190°"));
        forms::Font symbol{"Times New Roman", 14.25, true};
        // With symbol set, the shown text maps the Latin a to α, while the digits, signs and
        // degree mark stay as they are.
        symbol.symbol = true;
        bench.label.LabelFont = symbol;
        QCOMPARE(bench.label.displayText(), std::string("α=-9.190°"));
    }

    void sliderChangesOnCodeAssignmentOfANewValue()
    {
        Bench bench;
        QList<int> seenInside;
        bench.slider.Change = [&] { seenInside << int(bench.slider.Value); };
        // Change fires at once, inside the assignment, with Value already 40. Assigning the same
        // 40 again fires nothing, and the Qt widget follows the new value.
        bench.slider.Value = 40;
        QCOMPARE(seenInside, QList<int>{40});
        bench.slider.Value = 40;
        QCOMPARE(seenInside, QList<int>{40});
        QCOMPARE(bench.sliderWidget()->value(), 40);
    }

    void sliderKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("expected");
        // SmallChange is left unset and moves by 1 in these rows. The page keys move by
        // LargeChange 5, Up and Right count up, and every move is clamped to Min 0 and Max 100, so
        // 3 − 5 goes to 0.
        QTest::newRow("left") << int(Qt::Key_Left) << 40 << 39;
        QTest::newRow("right") << int(Qt::Key_Right) << 40 << 41;
        QTest::newRow("up") << int(Qt::Key_Up) << 40 << 41;
        QTest::newRow("down") << int(Qt::Key_Down) << 40 << 39;
        QTest::newRow("page up") << int(Qt::Key_PageUp) << 40 << 45;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << 40 << 35;
        QTest::newRow("home") << int(Qt::Key_Home) << 40 << 0;
        QTest::newRow("end") << int(Qt::Key_End) << 40 << 100;
        QTest::newRow("right at the end") << int(Qt::Key_Right) << 100 << 100;
        QTest::newRow("page down near the start") << int(Qt::Key_PageDown) << 3 << 0;
        QTest::newRow("up at the end") << int(Qt::Key_Up) << 100 << 100;
        QTest::newRow("left at the start") << int(Qt::Key_Left) << 0 << 0;
    }
    void sliderKeys()
    {
        QFETCH(int, key);
        QFETCH(int, start);
        QFETCH(int, expected);
        Bench bench;
        bench.Show();
        // Setting the start value may fire Change, so the list is cleared before the key is sent.
        // A key that leaves the value where it was must fire nothing.
        bench.slider.Value = std::int16_t(start);
        bench.changes.clear();
        QTest::keyClick(bench.sliderWidget(), Qt::Key(key));
        QCOMPARE(int(bench.slider.Value), expected);
        QCOMPARE(bench.changes, expected == start ? QList<int>{} : QList<int>{expected});
    }

    // A key held down repeats as a release and a press with one time stamp, and Qt may take
    // that press for a new one. Sent to the window as the platform sends them, a held Space
    // or Enter clicks the focused control once, a press after a true release clicks again,
    // and the arrow keys' repeats still move the slider.
    void heldKeyIsOnePress_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<quint32>("scanCode");
        QTest::newRow("Space") << int(Qt::Key_Space) << quint32(65);
        QTest::newRow("Enter") << int(Qt::Key_Return) << quint32(36);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << quint32(104);
    }
    void heldKeyIsOnePress()
    {
        QFETCH(int, key);
        QFETCH(quint32, scanCode);
        Bench bench;
        bench.label.TabStop = true;
        bench.Show();
        auto* standIn = dynamic_cast<QWidget*>(bench.standIn(bench.label));
        QVERIFY(standIn);
        standIn->setFocus();
        QWindow* window = standIn->window()->windowHandle();
        QVERIFY(window);
        // Events go to the QWindow, not to the widget, so they pass through Qt's window delivery
        // as platform input does. Each pair carries the same scan code and a chosen time stamp,
        // the two things the rows vary.
        const auto send = [window](QEvent::Type type, int pressed, quint32 scan, quint64 time, bool repeat) {
            QKeyEvent event(type, pressed, Qt::NoModifier, scan, 0, 0, QString(), repeat);
            event.setTimestamp(time);
            QCoreApplication::sendEvent(window, &event);
        };
        // The first press, at 1000 ms, clicks once.
        send(QEvent::KeyPress, key, scanCode, 1000, false);
        QCOMPARE(bench.clicks, QStringList{"label"});
        // Held: repeats, one taken for a new press, one marked as a repeat.
        send(QEvent::KeyRelease, key, scanCode, 1500, false);
        send(QEvent::KeyPress, key, scanCode, 1500, false);
        send(QEvent::KeyRelease, key, scanCode, 1540, true);
        send(QEvent::KeyPress, key, scanCode, 1540, true);
        QCOMPARE(bench.clicks, QStringList{"label"});
        // Let go, and pressed again.
        send(QEvent::KeyRelease, key, scanCode, 2000, false);
        // This press comes 600 ms after the release, with a time stamp of its own, so it is new
        // and clicks again.
        send(QEvent::KeyPress, key, scanCode, 2600, false);
        QCOMPARE(bench.clicks, QStringList({"label", "label"}));
        send(QEvent::KeyRelease, key, scanCode, 2700, false);

        bench.sliderWidget()->setFocus();
        bench.slider.Value = 10;
        // From 10, three presses each move the value by 1: the first press, the one at 3500 that
        // shares its release's time stamp, and the one marked as a repeat. That gives 10 + 3 = 13.
        send(QEvent::KeyPress, Qt::Key_Right, 114, 3000, false);
        send(QEvent::KeyRelease, Qt::Key_Right, 114, 3500, false);
        send(QEvent::KeyPress, Qt::Key_Right, 114, 3500, false);
        send(QEvent::KeyRelease, Qt::Key_Right, 114, 3540, true);
        send(QEvent::KeyPress, Qt::Key_Right, 114, 3540, true);
        send(QEvent::KeyRelease, Qt::Key_Right, 114, 3600, false);
        QCOMPARE(int(bench.slider.Value), 13);
    }

    void sliderArrowAndTrackClicks()
    {
        Bench bench;
        bench.Show();
        bench.slider.Value = 50;
        bench.changes.clear();
        QScrollBar* widget = bench.sliderWidget();
        // The style supplies the rectangles of the scroll bar's parts, so the clicks land on the
        // arrow and the track whatever the platform's layout.
        const QRect addLine = benchtest::sliderPart(widget, QStyle::SC_ScrollBarAddLine);
        const QRect subPage = benchtest::sliderPart(widget, QStyle::SC_ScrollBarSubPage);
        // The right arrow adds 1, taking 50 to 51. The track left of the thumb takes LargeChange 5
        // off, taking 51 to 46. Each click fires Change once.
        QTest::mouseClick(widget, Qt::LeftButton, {}, addLine.center());
        QCOMPARE(bench.changes, QList<int>{51});
        QTest::mouseClick(widget, Qt::LeftButton, {}, subPage.center());
        QCOMPARE(bench.changes, (QList<int>{51, 46}));
    }

    void sliderDragChangesOnlyOnRelease()
    {
        Bench bench;
        bench.Show();
        bench.slider.Value = 50;
        bench.changes.clear();
        QScrollBar* widget = bench.sliderWidget();
        const QRect thumb = benchtest::sliderPart(widget, QStyle::SC_ScrollBarSlider);
        // Dragging 30 and then 50 pixels right moves only the thumb; Value and Change wait for the
        // release, and then one Change carries the value where the thumb was dropped.
        QTest::mousePress(widget, Qt::LeftButton, {}, thumb.center());
        QTest::mouseMove(widget, thumb.center() + QPoint(30, 0));
        QTest::mouseMove(widget, thumb.center() + QPoint(50, 0));
        QVERIFY2(bench.changes.isEmpty(), "no change while the thumb is dragged");
        QCOMPARE(int(bench.slider.Value), 50);
        QTest::mouseRelease(widget, Qt::LeftButton, {}, thumb.center() + QPoint(50, 0));
        QCOMPARE(bench.changes.size(), 1);
        QVERIFY(bench.changes.first() > 50);
        QCOMPARE(int(bench.slider.Value), bench.changes.first());
    }

    void timerWithIntervalZeroNeverTicks()
    {
        Bench bench;
        // The reference timer is only given an interval and is never enabled here, yet it is
        // expected to tick. Its five ticks, 100 ms or more, are the wait in which the enabled
        // silent timer, with interval 0, must not tick once.
        forms::Timer silent(bench, "silent");
        forms::Timer reference(bench, "reference");
        int silentTicks = 0;
        int referenceTicks = 0;
        silent.Tick = [&] { ++silentTicks; };
        reference.Tick = [&] { ++referenceTicks; };
        silent.Enabled = true;
        silent.Interval = 0;
        reference.Interval = 20;
        // QTRY_VERIFY_WITH_TIMEOUT keeps the event loop turning until the condition holds or 5000
        // ms pass.
        QTRY_VERIFY_WITH_TIMEOUT(referenceTicks >= 5, 5000);
        QCOMPARE(silentTicks, 0);
        reference.Enabled = false;
        const int stoppedAt = referenceTicks;
        // Once given an interval, the silent timer is expected to tick, while the stopped
        // reference gains no more ticks.
        silent.Interval = 20;
        QTRY_VERIFY_WITH_TIMEOUT(silentTicks >= 2, 5000);
        QCOMPARE(referenceTicks, stoppedAt);
    }

    void assigningTheIntervalRestartsTheCountdown()
    {
        Bench bench;
        forms::Timer timer(bench, "timer");
        QElapsedTimer clock;
        qint64 tickedAt = -1;
        timer.Tick = [&] {
            if (tickedAt < 0)
                tickedAt = clock.elapsed();
        };
        clock.start();
        // The first countdown is 150 ms, so at 100 ms it has not ticked yet.
        timer.Interval = 150;
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= 100, 5000);
        QCOMPARE(tickedAt, qint64(-1));
        const qint64 restartedAt = clock.elapsed();
        // Assigning the same interval again restarts the count, so the first tick comes 150 ms
        // after restartedAt, not after the first assignment. The 149 leaves one millisecond for
        // the clock's whole-millisecond readings.
        timer.Interval = 150;
        QTRY_VERIFY_WITH_TIMEOUT(tickedAt >= 0, 5000);
        QVERIFY2(tickedAt >= restartedAt + 149, qPrintable(QString("ticked at %1 ms, restarted at %2 ms")
                                                              .arg(tickedAt).arg(restartedAt)));
    }

    // A repeating timer keeps its beat: the n-th tick never comes before n intervals have
    // run, however the ticks before it were late.
    void ticksNeverComeEarly()
    {
        Bench bench;
        forms::Timer timer(bench, "timer");
        QElapsedTimer clock;
        std::vector<qint64> ticks;
        // nsecsElapsed gives nanoseconds, so 15 ms is 15,000,000: the eighth tick, n = 7, may not
        // come before 120 ms.
        timer.Tick = [&] { ticks.push_back(clock.nsecsElapsed()); };
        clock.start();
        timer.Interval = 15;
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 8, 5000);
        timer.Enabled = false;
        for (size_t n = 0; n < ticks.size(); ++n)
            QVERIFY2(ticks[n] >= qint64(n + 1) * 15'000'000,
                     qPrintable(QString("tick %1 at %2 us").arg(n + 1).arg(ticks[n] / 1000)));
    }

    // While a tick's handler runs (here a long nested wait, as the reveal makes) the timer's
    // tick is not delivered again; the ticks that fell due meanwhile come as one, after it,
    // and the beat goes on from there.
    void aTickIsNotDeliveredInsideItsOwnHandler()
    {
        Bench bench;
        forms::Timer timer(bench, "timer");
        QElapsedTimer clock;
        int depth = 0;
        int deepest = 0;
        std::vector<qint64> ticks;
        qint64 handlerEnded = -1;
        // depth counts how many of these handlers run at once. Only the first tick waits 200 ms,
        // in a nested WaitForEvents loop.
        timer.Tick = [&] {
            ticks.push_back(clock.elapsed());
            deepest = std::max(deepest, ++depth);
            if (ticks.size() == 1) {
                while (clock.elapsed() < ticks[0] + 200)
                    forms::WaitForEvents();
                handlerEnded = clock.elapsed();
            }
            --depth;
        };
        QTimer beat; // other events, so that the nested wait keeps turning
        beat.start(5);
        clock.start();
        timer.Interval = 20;
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() >= 3, 5000);
        timer.Enabled = false;
        // No tick ran inside the first one. The ticks that fell due during its 200 ms came as the
        // single second tick, after it ended, and the third keeps a full 20 ms interval after
        // that, less one millisecond of clock slack.
        QCOMPARE(deepest, 1);
        QVERIFY(ticks[1] >= handlerEnded);
        QVERIFY2(ticks[2] - ticks[1] >= 19, qPrintable(QString("third tick %1 ms after the second").arg(ticks[2] - ticks[1])));
    }

    // A handler may stop its own timer, or start it afresh: no tick follows the first, and
    // the second counts its whole interval from the restart.
    void aHandlerStopsOrRestartsItsOwnTimer()
    {
        Bench bench;
        forms::Timer timer(bench, "timer");
        QElapsedTimer clock;
        std::vector<qint64> ticks;
        timer.Tick = [&] {
            ticks.push_back(clock.elapsed());
            // The first tick reassigns the interval, which restarts the countdown at 120 ms; the
            // second tick disables the timer.
            if (ticks.size() == 1)
                timer.Interval = 120;
            else
                timer.Enabled = false;
        };
        clock.start();
        timer.Interval = 10;
        QTRY_VERIFY_WITH_TIMEOUT(ticks.size() == 2, 5000);
        // A further 100 ms with no third tick shows that the stop held. At least 119 ms between
        // the two ticks shows the restart.
        const qint64 second = clock.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(clock.elapsed() >= second + 100, 5000);
        QCOMPARE(ticks.size(), size_t(2));
        QVERIFY2(ticks[1] - ticks[0] >= 119, qPrintable(QString("restarted tick %1 ms after the first").arg(ticks[1] - ticks[0])));
    }

    // A timer of the Qt front end started at 0 ms (the benchmarks' pause of one turn of the
    // event loop; the control itself never starts one so) ticks on and on until stopped: a
    // kernel timer set to a time of 0 would instead be switched off.
    void aZeroIntervalTicksUntilStopped()
    {
        Bench bench;
        forms::Timer timer(bench, "timer");
        timer.Interval = 60000; // the control's own countdown, far off
        int ticks = 0;
        timer.Tick = [&] { ++ticks; };
        // Each tick of this front-end timer fires the control's Tick handler, so the count shows
        // it repeating at 0 ms.
        forms::qt::QtTimer immediate(timer);
        immediate.start(0);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 3, 1000);
        immediate.stop();
        const int stopped = ticks;
        // Five turns of the event loop after the stop bring no tick.
        for (int turn = 0; turn < 5; ++turn)
            QCoreApplication::processEvents();
        QCOMPARE(ticks, stopped);
    }

    void messageBoxesAreRussianWithoutIcon_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("press");
        QTest::addColumn<QStringList>("buttons");
        QTest::addColumn<int>("answer");
        // Each row presses one of the Russian captions set below; vbOKOnly shows one button and
        // vbYesNo shows two.
        QTest::newRow("OK only") << forms::vbOKOnly << "ОК" << QStringList{"ОК"} << forms::vbOK;
        QTest::newRow("yes") << forms::vbYesNo << "Да" << QStringList{"Да", "Нет"} << forms::vbYes;
        QTest::newRow("no") << forms::vbYesNo << "Нет" << QStringList{"Да", "Нет"} << forms::vbNo;
    }
    void messageBoxesAreRussianWithoutIcon()
    {
        QFETCH(int, style);
        QFETCH(QString, press);
        QFETCH(QStringList, buttons);
        QFETCH(int, answer);
        // The captions are global, so they are saved here and put back for the tests that follow.
        const forms::ButtonCaptions before = forms::buttonCaptions();
        forms::setButtonCaptions({"ОК", "Да", "Нет"});
        QStringList seenButtons;
        QString seenTitle;
        QString seenText;
        bool iconless = false;
        // MsgBox blocks in the box's own event loop, so a zero-delay single shot runs once the box
        // is up and modal. It reads the box and presses the row's button, which makes MsgBox
        // return.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            seenTitle = box->windowTitle();
            seenText = box->text();
            iconless = box->icon() == QMessageBox::NoIcon;
            for (QAbstractButton* button : box->buttons())
                seenButtons << button->text();
            for (QAbstractButton* button : box->buttons())
                if (button->text() == press)
                    button->click();
        });
        QCOMPARE(forms::MsgBox("Вы абсолютно уверены?", style, "На Выход"), answer);
        // The captions are put back before the checks, since a failing QCOMPARE returns from the
        // test at once.
        forms::setButtonCaptions(before);
        // Both lists are sorted because the buttons' order follows the platform's layout.
        seenButtons.sort();
        buttons.sort();
        QCOMPARE(seenButtons, buttons);
        QCOMPARE(seenTitle, QString("На Выход"));
        QCOMPARE(seenText, QString("Вы абсолютно уверены?"));
        QVERIFY(iconless);
    }

    // The same message asked for while it is still open answers as its safe button without
    // a second box; another message, or the same once it has closed, shows as usual.
    void theSameMessageIsNotShownTwiceAtOnce()
    {
        std::vector<std::string> shown;
        std::vector<int> nested;
        // The replacement shows nothing and answers Yes or OK. While the first message is open,
        // three more are asked for. Its own text and title again get OK without showing. The
        // Yes/No question shows, and inside it the same question again gets No without showing.
        // The first text under the title Другое counts as another message and shows. Hence nested
        // holds OK, No, Yes, OK, and shown holds three texts.
        forms::setMessageBoxFunction([&](const std::string& text, int style, const std::string&) {
            shown.push_back(text);
            if (shown.size() == 2)
                nested.push_back(forms::MsgBox("Вы абсолютно уверены?", forms::vbYesNo, "На Выход"));
            if (shown.size() == 1) {
                nested.push_back(forms::MsgBox("Ошибка в цепи", forms::vbOKOnly, "Ошибка"));
                nested.push_back(forms::MsgBox("Вы абсолютно уверены?", forms::vbYesNo, "На Выход"));
                nested.push_back(forms::MsgBox("Ошибка в цепи", forms::vbOKOnly, "Другое"));
            }
            return style == forms::vbYesNo ? forms::vbYes : forms::vbOK;
        });
        QCOMPARE(forms::MsgBox("Ошибка в цепи", forms::vbOKOnly, "Ошибка"), forms::vbOK);
        QCOMPARE(nested, (std::vector<int>{forms::vbOK, forms::vbNo, forms::vbYes, forms::vbOK}));
        QCOMPARE(shown, (std::vector<std::string>{"Ошибка в цепи", "Вы абсолютно уверены?", "Ошибка в цепи"}));
        // Once the first box has closed, the same message shows again, as the fourth.
        QCOMPARE(forms::MsgBox("Ошибка в цепи", forms::vbOKOnly, "Ошибка"), forms::vbOK);
        QCOMPARE(shown.size(), std::size_t(4));
        // The function is cleared so that later message boxes do not reach the lambda, whose
        // captured locals are about to go.
        forms::setMessageBoxFunction({});
    }

    // An exception a handler lets out goes no further: the handler after it still runs, and
    // the nesting depth is back where it was.
    void anExceptionStopsAtItsHandler()
    {
        bool after = false;
        // runHandler stops a std exception and any other thrown value, such as 7, even from a
        // nested call, and the next handler still runs.
        forms::runHandler([] { throw std::runtime_error("a fault in a handler"); });
        forms::runHandler([] { forms::runHandler([] { throw 7; }); });
        forms::runHandler([&] { after = true; });
        QVERIFY(after);
        QCOMPARE(forms::handlerDepth(), 0);
    }

    void endStopsEveryWaitAndHandler()
    {
        Bench bench;
        benchtest::EndRecorder end;
        // After one End the recorder holds one call and ending() holds. The waits then return at
        // once, well under 5 s, instead of blocking, and a new handler is skipped.
        forms::End();
        QCOMPARE(end.calls, 1);
        QVERIFY(forms::ending());
        QElapsedTimer clock;
        clock.start();
        forms::WaitForEvents();
        forms::DoEvents();
        bool ran = false;
        forms::runHandler([&] { ran = true; });
        QVERIFY(!ran);
        QVERIFY(clock.elapsed() < 5000);
    }

    void waitForEventsBlocksUntilAnEventArrives()
    {
        Bench bench;
        bool delivered = false;
        // A single shot 30 ms away is the event that ends the wait; the 5-second bound keeps a
        // failure from hanging the test.
        QTimer::singleShot(30, [&] { delivered = true; });
        QElapsedTimer clock;
        clock.start();
        while (!delivered && clock.elapsed() < 5000)
            forms::WaitForEvents();
        QVERIFY(delivered);
    }
};

QTEST_MAIN(TestFormsControls)
#include "tst_forms_controls.moc"
