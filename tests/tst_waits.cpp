// The timed waits: how long they hold their caller, that every event is handled inside them,
// that only their timer's tick ends them, and how they nest.
#include "support/bench_test.h"

#include "forms/runtime.h"
#include "window/form1.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

#include <functional>
#include <vector>

namespace {

using WaitFunction = void (Form1::*)(double);

forms::Timer& timerOf(Form1& form, int which)
{
    return which == 1 ? form.Timer1 : form.Timer2;
}

WaitFunction waitOf(int which)
{
    return which == 1 ? &Form1::Wait1 : &Form1::Wait2;
}

// Processor time the whole process has used, in milliseconds.
double processorMs()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000.0
        + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1000.0;
}

} // namespace

class TestWaits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    // Handlers nest no deeper than the runtime's limit, and one that would is dropped; but a
    // pause at the deepest level still ends, since its timer's tick always runs.
    void aPauseAtTheDeepestNestingStillEnds()
    {
        Form1 form;
        int deepest = 0;
        bool paused = false;
        std::function<void()> deeper = [&] {
            deepest = std::max(deepest, forms::handlerDepth());
            if (forms::handlerDepth() < forms::deepestHandler + 5) {
                forms::runHandler(deeper);
                if (forms::handlerDepth() == forms::deepestHandler) {
                    form.Wait1(0.05);
                    paused = true;
                }
            }
        };
        // Should the pause never end by itself, this stops it; it goes with the test's scope, so
        // it never reaches a form that is gone.
        bool rescued = false;
        QObject scope;
        QTimer::singleShot(10000, &scope, [&] {
            rescued = true;
            form.Timer1.Interval = 0;
        });
        forms::runHandler(deeper);
        QCOMPARE(deepest, forms::deepestHandler);
        QVERIFY2(paused && !rescued, "the pause at the deepest level ended by its own tick");
        QCOMPARE(forms::handlerDepth(), 0);
    }

    void lengthOfThePause_data()
    {
        QTest::addColumn<int>("timer");
        QTest::addColumn<double>("seconds");
        QTest::addColumn<int>("interval");
        for (int timer : {1, 2}) {
            const QByteArray wait = "Wait" + QByteArray::number(timer);
            QTest::newRow(wait + " 0") << timer << 0.0 << 0;
            QTest::newRow(wait + " half a millisecond rounds to 0") << timer << 0.0005 << 0;
            QTest::newRow(wait + " one and a half milliseconds round to 2") << timer << 0.0015 << 2;
            QTest::newRow(wait + " 0.05") << timer << 0.05 << 50;
            QTest::newRow(wait + " 2") << timer << 2.0 << 2000;
        }
    }

    // The wait counts the given seconds in whole milliseconds and holds its caller at least
    // that long; a pause that rounds to nothing returns before handling any event.
    void lengthOfThePause()
    {
        QFETCH(int, timer);
        QFETCH(double, seconds);
        QFETCH(int, interval);
        Form1 form;
        forms::Timer& clock = timerOf(form, timer);
        int ticks = 0;
        const auto tick = clock.Tick;
        clock.Tick = [&] { ++ticks; tick(); };
        int intervalDuringPause = -1;
        bool enabledDuringPause = false;
        bool eventHandled = false;
        QTimer::singleShot(0, [&] {
            eventHandled = true;
            intervalDuringPause = clock.Interval;
            enabledDuringPause = clock.Enabled;
        });

        QElapsedTimer elapsed;
        elapsed.start();
        (form.*waitOf(timer))(seconds);
        const qint64 lasted = elapsed.elapsed();

        if (interval == 0) {
            QVERIFY2(!eventHandled, "a pause of no length handles no event");
            QCOMPARE(ticks, 0);
        } else {
            QVERIFY2(eventHandled, "events are handled during the pause");
            QCOMPARE(intervalDuringPause, interval);
            QVERIFY(enabledDuringPause);
            QCOMPARE(ticks, 1);
            QVERIFY2(lasted >= interval, qPrintable(QString("the pause lasted %1 ms").arg(lasted)));
        }
        QCOMPARE(int(clock.Interval), 0);
        QVERIFY2(!clock.Enabled, "the wait leaves its timer disabled");
        QTRY_VERIFY(eventHandled);
        QCOMPARE(ticks, interval == 0 ? 0 : 1);
    }

    // Clicks, moves and other timers do not end a pause: only the tick does, and the tick
    // handler leaves the timer enabled for the wait to switch off.
    void onlyTheTickEndsAPause()
    {
        Form1 form;
        int otherEvents = 0;
        bool tickedEarly = false;
        QTimer busy;
        busy.setTimerType(Qt::PreciseTimer);
        QObject::connect(&busy, &QTimer::timeout, [&] { ++otherEvents; });
        busy.start(2);
        const auto tick = form.Timer1.Tick;
        QElapsedTimer elapsed;
        form.Timer1.Tick = [&] {
            tickedEarly = elapsed.elapsed() < 300;
            tick();
            QVERIFY(form.Timer1.Enabled);
        };
        elapsed.start();
        form.Wait1(0.3);
        const qint64 lasted = elapsed.elapsed();
        busy.stop();
        QVERIFY2(!tickedEarly, "the timer ticks only when its interval has run");
        QVERIFY2(lasted >= 300, qPrintable(QString("the pause lasted %1 ms").arg(lasted)));
        QVERIFY2(otherEvents >= 10, qPrintable(QString("%1 other events handled").arg(otherEvents)));
        QVERIFY(!form.Timer1.Enabled);
    }

    // The tick handler alone ends the wait, whenever it runs.
    void tickHandlerEndsThePause()
    {
        Form1 form;
        form.Timer1.Tick = nullptr; // the timer's own tick does nothing now
        QTimer::singleShot(150, [&] {
            QCOMPARE(int(form.Timer1.Interval), 50);
            form.Timer1_Timer();
            QCOMPARE(int(form.Timer1.Interval), 0);
            QVERIFY2(form.Timer1.Enabled, "the tick handler leaves Enabled to the wait");
        });
        QElapsedTimer elapsed;
        elapsed.start();
        form.Wait1(0.05);
        QVERIFY2(elapsed.elapsed() >= 150, "a tick that does not reach the handler leaves the pause running");
        QVERIFY(!form.Timer1.Enabled);
    }

    // A wait started inside a wait on the same timer restarts the countdown; the one tick
    // that follows ends both, the inner first.
    void nestedWaitRestartsTheCountdown_data()
    {
        QTest::addColumn<int>("timer");
        QTest::newRow("Wait1") << 1;
        QTest::newRow("Wait2") << 2;
    }

    void nestedWaitRestartsTheCountdown()
    {
        QFETCH(int, timer);
        Form1 form;
        forms::Timer& clock = timerOf(form, timer);
        int ticks = 0;
        const auto tick = clock.Tick;
        clock.Tick = [&] { ++ticks; tick(); };
        std::vector<QString> order;
        QElapsedTimer elapsed;
        qint64 innerStarted = -1;
        qint64 innerEnded = -1;
        QTimer::singleShot(150, [&] {
            innerStarted = elapsed.elapsed();
            order.push_back("inner starts");
            (form.*waitOf(timer))(0.3);
            innerEnded = elapsed.elapsed();
            order.push_back("inner ends");
            QVERIFY2(!clock.Enabled, "the inner wait disables the timer on its way out");
        });
        elapsed.start();
        (form.*waitOf(timer))(0.3);
        const qint64 outerEnded = elapsed.elapsed();
        order.push_back("outer ends");

        QCOMPARE(order, (std::vector<QString>{"inner starts", "inner ends", "outer ends"}));
        QCOMPARE(ticks, 1);
        QVERIFY2(innerEnded - innerStarted >= 300,
                 qPrintable(QString("inner pause %1 ms").arg(innerEnded - innerStarted)));
        QVERIFY2(outerEnded >= innerStarted + 300, qPrintable(QString("outer pause %1 ms").arg(outerEnded)));
        QVERIFY(!clock.Enabled);
        QCOMPARE(int(clock.Interval), 0);
    }

    // A tick that comes while a handler nested in the pause is still running ends the outer
    // wait only after that handler has returned.
    void tickDuringANestedHandler()
    {
        Form1 form;
        std::vector<QString> order;
        const auto tick = form.Timer1.Tick;
        form.Timer1.Tick = [&] { order.push_back("tick"); tick(); };
        QTimer::singleShot(0, [&] {
            order.push_back("handler starts");
            QEventLoop busy; // a long handler that keeps handling events, as a reveal does
            QTimer::singleShot(300, &busy, &QEventLoop::quit);
            busy.exec();
            QCOMPARE(int(form.Timer1.Interval), 0);
            order.push_back("handler ends");
        });
        form.Wait1(0.05);
        order.push_back("wait ends");
        QCOMPARE(order, (std::vector<QString>{"handler starts", "tick", "handler ends", "wait ends"}));
    }

    // The two waits keep their own timers: a reveal's pause inside an animation pause ends on
    // its own tick, and the animation pause then runs to its own.
    void theTwoWaitsAreIndependent()
    {
        Form1 form;
        std::vector<QString> order;
        const auto tick1 = form.Timer1.Tick;
        const auto tick2 = form.Timer2.Tick;
        form.Timer1.Tick = [&] { order.push_back("Timer1"); tick1(); };
        form.Timer2.Tick = [&] { order.push_back("Timer2"); tick2(); };
        QTimer::singleShot(0, [&] {
            form.Wait2(0.05);
            order.push_back("Wait2 ends");
            QVERIFY(form.Timer1.Enabled);
            QCOMPARE(int(form.Timer1.Interval), 300);
        });
        form.Wait1(0.3);
        order.push_back("Wait1 ends");
        QCOMPARE(order, (std::vector<QString>{"Timer2", "Wait2 ends", "Timer1", "Wait1 ends"}));
    }

    // When the program is ending every wait returns at once, wherever it stands.
    void endingTheProgramEndsTheWait()
    {
        Form1 form;
        benchtest::EndRecorder end;
        QTimer::singleShot(50, [] { forms::End(); });
        QElapsedTimer elapsed;
        elapsed.start();
        form.Wait2(30);
        QVERIFY2(elapsed.elapsed() < 10000, "the wait returned long before its tick");
        QCOMPARE(end.calls, 1);
        QVERIFY(!form.Timer2.Enabled);
    }

    // The pause leaves the processor to others: it sleeps until the next event instead of
    // polling for it.
    void thePauseDoesNotKeepTheProcessorBusy()
    {
        Form1 form;
        const double before = processorMs();
        QElapsedTimer elapsed;
        elapsed.start();
        form.Wait1(0.5);
        const double wall = elapsed.elapsed();
        const double used = processorMs() - before;
        QVERIFY2(used < wall * 0.25, qPrintable(QString("%1 ms of processor time in a %2 ms pause").arg(used).arg(wall)));
    }
};

QTEST_MAIN(TestWaits)
#include "tst_waits.moc"
