// The hidden aid: a click on the voltammeter shows the correct angle and field for two
// seconds, while the bench goes on answering the student.
#include "support/bench_test.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QElapsedTimer>
#include <QTimer>
#include <QtTest>

#include <algorithm>
#include <vector>

namespace {

// Longest a reveal may take beyond its two seconds before the test calls it stuck.
constexpr qint64 slack = 3000;

QWidget* surfaceOf(Form1& form)
{
    return dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).surface();
}

// A point of the control that takes the click itself: its centre, or for the voltammeter a
// point on its dial, clear of the ammeter box that lies on its face.
QPoint pointOn(const forms::Control& control, double heightShare)
{
    const forms::RectF box = control.bounds();
    return QPoint(int(box.left + box.width / 2), int(box.top + box.height * heightShare));
}

void click(Form1& form, const forms::Control& control, double heightShare = 0.5)
{
    const QPoint where = pointOn(control, heightShare);
    QCOMPARE(form.controlAt(where.x(), where.y()), &control);
    QTest::mouseClick(surfaceOf(form), Qt::LeftButton, {}, where);
}

void clickVoltammeter(Form1& form)
{
    click(form, form.Image3, 0.3);
}

// Records, every 50 ms while it lives, whether both answers are shown.
class VisibilityProbe {
public:
    explicit VisibilityProbe(Form1& form)
    {
        QObject::connect(&timer_, &QTimer::timeout, [this, &form] {
            samples.push_back(form.lbl_a.Visible && form.Lbl_b.Visible);
            mixed = mixed || form.lbl_a.Visible != form.Lbl_b.Visible;
        });
        timer_.start(50);
    }
    std::vector<bool> samples;
    bool mixed = false;
    bool allShown() const { return std::find(samples.begin(), samples.end(), false) == samples.end(); }

private:
    QTimer timer_;
};

} // namespace

class TestReveal : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    // One click: both answers stand for two seconds, as the readout last wrote them, and are
    // hidden again.
    void oneClickShowsTheAnswersForTwoSeconds()
    {
        Form1 form;
        form.Show();
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
        const std::string angle = form.lbl_a.Caption;
        const std::string field = form.Lbl_b.Caption;
        VisibilityProbe probe(form);
        QElapsedTimer elapsed;
        elapsed.start();
        clickVoltammeter(form);
        const qint64 shown = elapsed.elapsed();
        QVERIFY2(shown >= 2000, qPrintable(QString("shown for %1 ms").arg(shown)));
        QVERIFY2(shown < 2000 + slack, qPrintable(QString("shown for %1 ms").arg(shown)));
        QVERIFY2(probe.samples.size() >= 20, qPrintable(QString("%1 samples").arg(probe.samples.size())));
        QVERIFY2(probe.allShown(), "both answers stay shown for the whole pause");
        QVERIFY(!probe.mixed);
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
        QCOMPARE(std::string(form.lbl_a.Caption), angle);
        QCOMPARE(std::string(form.Lbl_b.Caption), field);
        QVERIFY(!form.Timer2.Enabled);
    }

    // A second click a second later starts the two seconds again and returns at once, the
    // answers still shown: they stand three seconds in all, and no reveal nests in another.
    void secondClickRestartsTheTwoSeconds()
    {
        Form1 form;
        form.Show();
        VisibilityProbe probe(form);
        std::vector<QString> order;
        QElapsedTimer elapsed;
        qint64 secondClick = -1;
        QTimer::singleShot(1000, [&] {
            secondClick = elapsed.elapsed();
            clickVoltammeter(form);
            order.push_back("second click returns");
            QVERIFY2(form.lbl_a.Visible && form.Lbl_b.Visible, "the second click leaves the answers shown");
        });
        elapsed.start();
        clickVoltammeter(form);
        const qint64 shown = elapsed.elapsed();
        order.push_back("first reveal ends");
        QCOMPARE(order, (std::vector<QString>{"second click returns", "first reveal ends"}));
        QVERIFY(secondClick >= 1000);
        QVERIFY2(shown >= secondClick + 2000, qPrintable(QString("shown for %1 ms, second click at %2 ms").arg(shown).arg(secondClick)));
        QVERIFY2(shown >= 3000, qPrintable(QString("shown for %1 ms").arg(shown)));
        QVERIFY2(shown < 3000 + slack, qPrintable(QString("shown for %1 ms").arg(shown)));
        QVERIFY2(probe.samples.size() >= 30, qPrintable(QString("%1 samples").arg(probe.samples.size())));
        QVERIFY2(probe.allShown(), "the answers stay shown until both reveals are over");
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
    }

    // Thousands of clicks as fast as the event loop takes them: the handlers never nest
    // deeper than one click inside the reveal's pause, and the answers stand until two
    // seconds after the last click.
    void clickStormNestsNoDeeper()
    {
        Form1 form;
        form.Show();
        int deepest = 0;
        const auto reveal = form.Image3.Click;
        form.Image3.Click = [&] {
            deepest = std::max(deepest, forms::handlerDepth());
            reveal();
        };
        constexpr int clicks = 3000;
        int clicked = 1;
        QElapsedTimer sinceLast;
        QTimer storm;
        QObject::connect(&storm, &QTimer::timeout, [&] {
            clickVoltammeter(form);
            sinceLast.start();
            if (++clicked == clicks)
                storm.stop();
        });
        storm.start(0);
        clickVoltammeter(form);
        QCOMPARE(clicked, clicks);
        QVERIFY2(deepest <= 2, qPrintable(QString("handlers nested %1 deep").arg(deepest)));
        QVERIFY2(sinceLast.elapsed() >= 2000, qPrintable(QString("hidden %1 ms after the last click").arg(sinceLast.elapsed())));
        QVERIFY(!form.lbl_a.Visible && !form.Lbl_b.Visible);
        QCOMPARE(forms::handlerDepth(), 0);
    }

    // A new layout during the reveal hides the answers at once; the reveal still runs its
    // two seconds and leaves them hidden.
    void layoutDuringTheRevealHidesTheAnswers_data()
    {
        QTest::addColumn<QString>("layout");
        QTest::newRow("switch reversed") << "switch";
        QTest::newRow("window resized") << "resize";
    }

    void layoutDuringTheRevealHidesTheAnswers()
    {
        QFETCH(QString, layout);
        Form1 form;
        form.Show();
        bool hiddenAtOnce = false;
        std::vector<bool> afterLayout;
        QTimer watch;
        QTimer::singleShot(500, [&] {
            QVERIFY(form.lbl_a.Visible && form.Lbl_b.Visible);
            if (layout == "switch") {
                click(form, form.Lblvkl);
                QCOMPARE(form.kluch, std::int16_t(-1));
            } else {
                // A resize from outside reaches the bench once Qt has finished its own. (The
                // window is never made smaller than designed.)
                dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window()->resize(900, 560);
                QTRY_COMPARE(form.ScaleWidth(), 900.0F);
                QTRY_COMPARE(float(form.Image1.Width), 900 * 0.2F);
            }
            hiddenAtOnce = !form.lbl_a.Visible && !form.Lbl_b.Visible;
            QObject::connect(&watch, &QTimer::timeout, [&] { afterLayout.push_back(form.lbl_a.Visible || form.Lbl_b.Visible); });
            watch.start(50);
        });
        QElapsedTimer elapsed;
        elapsed.start();
        form.Image3_Click();
        watch.stop();
        QVERIFY2(elapsed.elapsed() >= 2000, "the reveal runs its full two seconds");
        QVERIFY2(hiddenAtOnce, "the layout hides the answers");
        QVERIFY(afterLayout.size() >= 10);
        QVERIFY2(std::find(afterLayout.begin(), afterLayout.end(), true) == afterLayout.end(),
                 "the answers stay hidden after the layout");
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
    }

    // A move of the rheostat during the reveal recalculates the circuit, and the shown
    // answers follow the new current at once.
    void rheostatMovedDuringTheReveal()
    {
        Form1 form;
        form.Show();
        form.istochnik = 1; // the source is on; its animation plays no part here
        form.ekran_0();
        const std::string angleBefore = form.lbl_a.Caption;
        std::string angleAfter;
        bool shownAfter = false;
        QTimer::singleShot(500, [&] {
            form.HScroll2.userSetValue(30);
            angleAfter = form.lbl_a.Caption;
            shownAfter = form.lbl_a.Visible && form.Lbl_b.Visible;
        });
        form.Image3_Click();
        QCOMPARE(form.Reo, 30.0F);
        QVERIFY2(angleAfter != angleBefore, qPrintable(QString::fromStdString(angleBefore + " / " + angleAfter)));
        QCOMPARE(std::string(form.lbl_a.Caption), angleAfter);
        QVERIFY2(shownAfter, "the answers stay shown with their new values");
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
        form.istochnik = 0;
        form.ekran_0();
    }
};

QTEST_MAIN(TestReveal)
#include "tst_reveal.moc"
