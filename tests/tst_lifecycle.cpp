// The window's states: unlocked and resizable while the source is off, locked with the lamp
// lit and the source's sliders hidden while it is on; a resize lays the bench out again; an
// overload unlocks; closing asks first, No keeps everything, Yes ends at once.
#include "support/bench_test.h"
#include "support/scene_state.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"
#include "window/texts.h"

#include <QScrollBar>
#include <QWindow>
#include <QtTest>

namespace {

QWidget* windowOf(Form1& form)
{
    return dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window();
}

QWidget* sliderWidget(forms::HScrollBar& bar)
{
    return dynamic_cast<QWidget*>(bar.peer());
}

// Whether the user could change the window's size: its limits, and those it passes to the
// window manager, leave room.
bool resizable(QWidget* window)
{
    const bool widgetFixed = window->minimumSize() == window->maximumSize();
    const bool handleFixed = window->windowHandle() && window->windowHandle()->minimumSize() == window->windowHandle()->maximumSize();
    return !widgetFixed && !handleFixed;
}

// Records, at every change of the window's title, whether the window was fixed in size then.
class TitleWatcher : public QObject {
public:
    explicit TitleWatcher(QWidget* window) : window_(window) { window->installEventFilter(this); }
    QStringList changes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == window_ && event->type() == QEvent::WindowTitleChange)
            changes << QStringLiteral("%1 (%2)").arg(window_->windowTitle(),
                                                     resizable(window_) ? "resizable" : "fixed");
        return false;
    }

private:
    QWidget* window_;
};

QString stateText(Form1& form)
{
    return QStringLiteral("lamp %1, EMF slider %2, resistance slider %3, border %4, %5, caption %6")
        .arg(form.Image10.Visible ? "lit" : "dark", form.HScroll3.Visible ? "shown" : "hidden",
             form.HScroll4.Visible ? "shown" : "hidden")
        .arg(int(form.BorderStyle))
        .arg(resizable(windowOf(form)) ? "resizable" : "fixed", QString::fromStdString(form.Caption));
}

const QString unlockedText = QStringLiteral("lamp dark, EMF slider shown, resistance slider shown, border 2, resizable, caption ")
                             + QString::fromUtf8(texts::mainCaption);
const QString lockedText = QStringLiteral("lamp lit, EMF slider hidden, resistance slider hidden, border 1, fixed, caption ")
                           + QString::fromUtf8(texts::lockedCaption);

} // namespace

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    void startsUnlocked()
    {
        Form1 form;
        QVERIFY2(form.Image10.Visible, "the lamp is visible in the design");
        form.Show();
        QCOMPARE(stateText(form), unlockedText);
        QCOMPARE(windowOf(form)->windowTitle(), QString::fromUtf8(texts::mainCaption));
    }

    // The main window's title bar has the system menu and the close box only; the authors
    // window keeps the default boxes.
    void titleBarBoxes()
    {
        Form1 form;
        form.Show();
        const Qt::WindowFlags main = windowOf(form)->windowFlags();
        QVERIFY(main.testFlag(Qt::WindowTitleHint));
        QVERIFY(main.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(main.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!main.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!main.testFlag(Qt::WindowMaximizeButtonHint));
        form.Form2().Show();
        const Qt::WindowFlags authors =
            dynamic_cast<forms::qt::QtWindowPeer&>(form.Form2().peer()).window()->windowFlags();
        QVERIFY(authors.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(authors.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(authors.testFlag(Qt::WindowMaximizeButtonHint));
    }

    void windowStates_data()
    {
        QTest::addColumn<int>("istochnik");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("title");
        QTest::newRow("source off: unlocked") << 0 << unlockedText << QString::fromUtf8(texts::mainCaption);
        QTest::newRow("source on: locked") << 1 << lockedText << QString::fromUtf8(texts::lockedCaption);
    }

    // Each state from the other: the four settings, the title set once the border is in
    // place, the sliders' own widgets, and a recalculation at the end.
    void windowStates()
    {
        QFETCH(int, istochnik);
        QFETCH(QString, expected);
        QFETCH(QString, title);
        Form1 form;
        form.Show();
        benchtest::MessageRecorder boxes;
        form.istochnik = std::int16_t(1 - istochnik);
        form.ekran_0();
        form.istochnik = std::int16_t(istochnik);
        form.Lbl_reo.Caption = "";
        QWidget* window = windowOf(form);
        TitleWatcher watcher(window);
        form.ekran_0();

        QCOMPARE(stateText(form), expected);
        QCOMPARE(window->windowTitle(), title);
        QCOMPARE(watcher.changes, QStringList{title + (istochnik == 0 ? " (resizable)" : " (fixed)")});
        QCOMPARE(sliderWidget(form.HScroll3)->isVisible(), istochnik == 0);
        QCOMPARE(sliderWidget(form.HScroll4)->isVisible(), istochnik == 0);
        QVERIFY2(form.Lbl_Edc.Visible && form.Lbl_r.Visible, "the value labels stay with their values");
        QVERIFY(form.HScroll2.Visible && form.HScroll1.Visible);
        QCOMPARE(std::string(form.Lbl_reo.Caption), std::string("75"));
        QVERIFY2(boxes.messages.empty(), "8 V, 10 Ω and 75 Ω are within the limit");
    }

    // Locked, the window keeps its size whatever asks; unlocked, it takes a new size and the
    // bench follows it.
    void lockedWindowKeepsItsSize_data()
    {
        QTest::addColumn<int>("istochnik");
        QTest::newRow("unlocked") << 0;
        QTest::newRow("locked") << 1;
    }

    void lockedWindowKeepsItsSize()
    {
        QFETCH(int, istochnik);
        Form1 form;
        form.Show();
        benchtest::MessageRecorder boxes;
        form.istochnik = std::int16_t(istochnik);
        form.ekran_0();
        QWidget* window = windowOf(form);
        const QSize before = window->size();
        window->resize(before + QSize(200, 150));
        QCoreApplication::processEvents();
        if (istochnik == 0) {
            QTRY_COMPARE(window->size(), before + QSize(200, 150));
            QTRY_COMPARE(form.ScaleWidth(), float(before.width() + 200));
            QCOMPARE(float(form.Image1.Width), float((before.width() + 200) * 0.2));
        } else {
            QCOMPARE(window->minimumSize(), before);
            QCOMPARE(window->maximumSize(), before);
            QCOMPARE(window->windowHandle()->minimumSize(), window->windowHandle()->maximumSize());
            QCOMPARE(window->size(), before);
            QCOMPARE(form.ScaleWidth(), 800.0F);
        }
    }

    // Locking and unlocking again gives the window its freedom back.
    void unlockRestoresResizing()
    {
        Form1 form;
        form.Show();
        benchtest::MessageRecorder boxes;
        form.istochnik = 1;
        form.ekran_0();
        QCOMPARE(stateText(form), lockedText);
        form.istochnik = 0;
        form.ekran_0();
        QCOMPARE(stateText(form), unlockedText);
        QWidget* window = windowOf(form);
        window->resize(window->size() + QSize(100, 0));
        QTRY_COMPARE(form.ScaleWidth(), 900.0F);
    }

    // The window is never sized smaller than designed from outside, before or after the
    // source has been on: the bench stays laid out at 800 × 450, where every text is whole.
    void smallestSizeIsTheDesignSize_data()
    {
        QTest::addColumn<bool>("afterTheSource");
        QTest::newRow("at start") << false;
        QTest::newRow("after the source was on") << true;
    }
    void smallestSizeIsTheDesignSize()
    {
        QFETCH(bool, afterTheSource);
        Form1 form;
        form.Show();
        benchtest::MessageRecorder boxes;
        if (afterTheSource) {
            form.istochnik = 1;
            form.ekran_0();
            form.istochnik = 0;
            form.ekran_0();
        }
        QWidget* window = windowOf(form);
        const QSize designed = window->size();
        QCOMPARE(window->minimumSize(), designed);
        QCOMPARE(window->windowHandle()->minimumSize(), designed);
        window->resize(300, 200);
        QCoreApplication::processEvents();
        QCOMPARE(window->size(), designed);
        QCOMPARE(form.ScaleWidth(), 800.0F);
        QCOMPARE(form.ScaleHeight(), 450.0F);
    }

    // A resize re-applies the state and lays the bench out for the new width.
    void resizeAppliesStateAndLayout()
    {
        Form1 form;
        form.Show();
        form.Image10.Visible = true;
        form.HScroll3.Visible = false;
        form.Caption = "";
        form.lbl_a.Visible = true;
        form.peer().resizeClient(1000, 600);
        QCOMPARE(stateText(form), unlockedText);
        QCOMPARE(float(form.Image1.Width), 200.0F);
        QCOMPARE(form.X2, 750.0F);
        QVERIFY(!form.lbl_a.Visible);
    }

    // An overload found while the source is on shows the message with the window still
    // locked, then leaves it unlocked with the source off.
    void overloadEndsUnlocked()
    {
        Form1 form;
        form.Show();
        form.HScroll3.Value = 12;
        form.HScroll4.Value = 11;
        form.HScroll2.Value = 0;
        benchtest::MessageRecorder boxes(forms::vbOK);
        QString stateDuringTheMessage;
        boxes.onShow = [&](const benchtest::Message&) { stateDuringTheMessage = stateText(form); };
        form.istochnik = 1;
        form.ekran_0();

        QCOMPARE(boxes.messages.size(), size_t(1));
        QCOMPARE(boxes.messages[0].text, std::string(texts::overloadMessage));
        QCOMPARE(boxes.messages[0].title, std::string(texts::overloadTitle));
        QCOMPARE(boxes.messages[0].style, forms::vbOKOnly);
        QCOMPARE(stateDuringTheMessage, lockedText);
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.I, 0.0F);
        QCOMPARE(stateText(form), unlockedText);
        QVERIFY(sliderWidget(form.HScroll3)->isVisible());
        QVERIFY(sliderWidget(form.HScroll4)->isVisible());
    }

    // No: the question closes and nothing at all has changed.
    void closeAnsweredNo()
    {
        Form1 form;
        form.Show();
        form.HScroll2.Value = 40;
        form.Lblvkl_Click();
        QWidget* window = windowOf(form);
        const QStringList before = benchtest::benchState(form);
        const QImage drawn = benchtest::layer(form, forms::Layer::Persistent);
        const QRect geometry = window->geometry();
        benchtest::MessageRecorder boxes(forms::vbNo);
        benchtest::EndRecorder end;

        QVERIFY2(!window->close(), "the window refuses to close");

        QCOMPARE(boxes.messages.size(), size_t(1));
        QCOMPARE(boxes.messages[0].text, std::string("Вы абсолютно уверены?"));
        QCOMPARE(boxes.messages[0].title, std::string("На Выход"));
        QCOMPARE(boxes.messages[0].style, forms::vbYesNo);
        QCOMPARE(end.calls, 0);
        QVERIFY(window->isVisible());
        QVERIFY(form.isLoaded());
        QCOMPARE(window->geometry(), geometry);
        QCOMPARE(benchtest::benchState(form), before);
        QCOMPARE(benchtest::layer(form, forms::Layer::Persistent), drawn);
    }

    void unloadHandlerCancelFlag_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("cancel");
        QTest::addColumn<int>("ends");
        QTest::newRow("Yes") << forms::vbYes << 0 << 1;
        QTest::newRow("No") << forms::vbNo << 1 << 0;
    }

    void unloadHandlerCancelFlag()
    {
        QFETCH(int, answer);
        QFETCH(int, cancel);
        QFETCH(int, ends);
        Form1 form;
        form.Show();
        benchtest::MessageRecorder boxes(answer);
        benchtest::EndRecorder end;
        std::int16_t flag = 0;
        form.Form_Unload(flag);
        QCOMPARE(int(flag), cancel);
        QCOMPARE(end.calls, ends);
    }

    void closeAnsweredYes_data()
    {
        QTest::addColumn<bool>("authorsOpen");
        QTest::newRow("authors window open") << true;
        QTest::newRow("authors window never opened") << false;
    }

    // Yes: both windows go and the program ends.
    void closeAnsweredYes()
    {
        QFETCH(bool, authorsOpen);
        Form1 form;
        form.Show();
        if (authorsOpen)
            form.Form2().Show();
        benchtest::MessageRecorder boxes(forms::vbYes);
        benchtest::EndRecorder end;
        QWidget* window = windowOf(form);

        QVERIFY(window->close());

        QCOMPARE(boxes.messages.size(), size_t(1));
        QCOMPARE(end.calls, 1);
        QVERIFY(forms::ending());
        QVERIFY(!window->isVisible());
        QVERIFY(!form.isLoaded());
        QVERIFY(!form.form2Loaded());
        if (authorsOpen)
            QVERIFY(!dynamic_cast<forms::qt::QtWindowPeer&>(form.Form2().peer()).window()->isVisible());
    }

    void closeDuringAPause_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("No: the pause goes on") << forms::vbNo;
        QTest::newRow("Yes: the program ends") << forms::vbYes;
    }

    // A close request that arrives while a routine pauses in a nested event loop.
    void closeDuringAPause()
    {
        QFETCH(int, answer);
        Form1 form;
        form.Show();
        QWidget* window = windowOf(form);
        benchtest::MessageRecorder boxes(answer);
        benchtest::EndRecorder end;
        QObject scope;
        int depthAtQuestion = -1;
        boxes.onShow = [&](const benchtest::Message&) { depthAtQuestion = forms::handlerDepth(); };
        bool pauseOver = false;
        bool closeHandled = false;
        QTimer::singleShot(0, &scope, [&] {
            window->close();
            closeHandled = true;
        });
        // The pause of a No answer ends after the close request; a Yes never gets here.
        QTimer::singleShot(answer == forms::vbNo ? 50 : 30000, &scope, [&] { pauseOver = true; });
        forms::runHandler([&] {
            while (!pauseOver && !forms::ending())
                forms::WaitForEvents();
        });

        QCOMPARE(boxes.messages.size(), size_t(1));
        QVERIFY2(depthAtQuestion >= 2, "the question opens inside the pause");
        if (answer == forms::vbNo) {
            QVERIFY(pauseOver);
            QCOMPARE(end.calls, 0);
            QVERIFY(!forms::ending());
            QVERIFY(window->isVisible());
            QVERIFY(form.isLoaded());
        } else {
            QVERIFY2(!pauseOver, "the pause is abandoned");
            QCOMPARE(end.calls, 1);
            QVERIFY(!window->isVisible());
            // Once the program is ending, a wait returns without handling anything more.
            bool handled = false;
            QTimer::singleShot(0, &scope, [&] { handled = true; });
            forms::WaitForEvents();
            QVERIFY(!handled);
        }
        QVERIFY(closeHandled);
    }

    // No while the charges run: the question comes with the animation frozen, and after No
    // the animation goes on until the source is switched off.
    void closeAnsweredNoWhileTheCurrentFlows()
    {
        Form1 form;
        form.Show();
        QWidget* window = windowOf(form);
        benchtest::MessageRecorder boxes(forms::vbNo);
        benchtest::EndRecorder end;
        QObject scope;
        bool animating = false;
        QStringList atQuestion;
        QStringList afterNo;
        bool closed = true;
        bool stillRunning = false;
        boxes.onShow = [&](const benchtest::Message&) { atQuestion = benchtest::benchState(form); };
        QTimer::singleShot(150, &scope, [&] {
            closed = window->close();
            afterNo = benchtest::benchState(form);
        });
        QTimer::singleShot(400, &scope, [&] {
            stillRunning = animating && form.istochnik == 1;
            form.Image1_Click();
        });
        animating = true;
        form.Image1_Click();
        animating = false;

        QCOMPARE(boxes.messages.size(), size_t(1));
        QVERIFY(!closed);
        QCOMPARE(afterNo, atQuestion);
        QVERIFY2(stillRunning, "the animation runs on after No");
        QCOMPARE(end.calls, 0);
        QVERIFY(window->isVisible());
        QCOMPARE(form.istochnik, std::int16_t(0));
        QVERIFY(form.AutoRedraw);
    }
};

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
