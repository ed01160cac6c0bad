// The bench as it stands before any routine runs and right after start-up.
#include "support/bench_test.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QtTest>

#include <memory>
#include <type_traits>

// Each private slot runs as a separate test, in declaration order. Every test builds its own form,
// so no form state carries from one test to the next; only what initTestCase installs is shared.
class TestStartup : public QObject {
    Q_OBJECT

private slots:
    // Runs once before the first test, so every form built later finds the front end already
    // installed.
    void initTestCase() { benchtest::installFrontEnd(); }

    // A Form1 that is constructed but never shown still holds its design values, such as HScroll3
    // at 4 and Lbl_Edc reading "0". startValues later sees these become 8 and "8".
    void designBeforeAnyRoutine()
    {
        Form1 form;
        QCOMPARE(int(form.HScroll1.Value), 5);
        QCOMPARE(std::string(form.Label2.Caption), std::string("5"));
        QCOMPARE(int(form.HScroll3.Value), 4);
        QCOMPARE(int(form.HScroll4.Value), 0);
        QCOMPARE(int(form.HScroll2.Value), 0);
        QCOMPARE(std::string(form.Lbl_Edc.Caption), std::string("0"));
        QVERIFY(form.Image10.Visible);
        QVERIFY(form.Label1.Visible);
        QCOMPARE(form.ScaleWidth(), 800.0F);
        QCOMPARE(form.ScaleHeight(), 450.0F);
        // The thirty controls of the design, and behind them the compass's region, which
        // paints nothing and only tells assistive technology what the dial shows.
        QCOMPARE(form.controls().size(), size_t(31));
        // controls() keeps design order. HScroll1 comes first and Lbl_N is at index 29, the last
        // of the thirty designed controls. AccessibleCompass sits at index 30, after all of them.
        QCOMPARE(form.controls().front(), static_cast<forms::Control*>(&form.HScroll1));
        QCOMPARE(form.controls()[29], static_cast<forms::Control*>(&form.Lbl_N));
        QCOMPARE(form.controls().back(), static_cast<forms::Control*>(&form.AccessibleCompass));
    }

    // The static_asserts pin the exact C++ type of each member at compile time, so a change of
    // type breaks the build rather than a comparison.
    void memberKinds()
    {
        static_assert(std::is_same_v<decltype(Form1::Edc), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::r), float>);
        static_assert(std::is_same_v<decltype(Form1::Reo), float>);
        static_assert(std::is_same_v<decltype(Form1::istochnik), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::kluch), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::zamedlenie), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::radius2), double>);
        static_assert(std::is_same_v<decltype(Form1::dy2), float>);
        static_assert(std::is_same_v<decltype(Form1::dy), float>);
        static_assert(std::is_same_v<decltype(Form1::X1), double>);
        static_assert(std::is_same_v<decltype(Form1::X2), float>);
        static_assert(std::is_same_v<decltype(Form1::Y1), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::Yt2), std::int16_t>);
        static_assert(std::is_same_v<decltype(Form1::color_provod), std::int32_t>);
        // Before Show, the numeric members are zero: Edc reads 0 here but 8 once Show has run.
        Form1 form;
        QCOMPARE(form.Edc, std::int16_t(0));
        QCOMPARE(form.I, 0.0F);
        QCOMPARE(form.alpha, 0.0);
    }

    // Show runs the start-up routine, which replaces the design values. The sliders move (HScroll3
    // from 4 to 8, HScroll2 from 0 to 75) and their labels follow as text, while Label2 keeps "5"
    // and Label1 becomes hidden.
    void startValues()
    {
        Form1 form;
        form.Show();
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.kluch, std::int16_t(1));
        QCOMPARE(form.Imax, 1.0F);
        QCOMPARE(form.Edc, std::int16_t(8));
        QCOMPARE(form.r, 10.0F);
        QCOMPARE(form.Reo_max, std::int16_t(100));
        QCOMPARE(form.Reo, 75.0F);
        QCOMPARE(form.zamedlenie, std::int16_t(5));
        QCOMPARE(int(form.HScroll3.Value), 8);
        QCOMPARE(int(form.HScroll4.Value), 10);
        QCOMPARE(int(form.HScroll2.Value), 75);
        QCOMPARE(std::string(form.Lbl_Edc.Caption), std::string("8"));
        QCOMPARE(std::string(form.Lbl_r.Caption), std::string("10"));
        QCOMPARE(std::string(form.Lbl_reo.Caption), std::string("75"));
        QCOMPARE(std::string(form.Label2.Caption), std::string("5"));
        QVERIFY(!form.Label1.Visible);
        // forms::rgb builds the colour values compared here, so Picture_A is drawn green on black.
        QCOMPARE(form.Picture_A.BackColor, forms::rgb(0, 0, 0));
        QCOMPARE(form.Picture_A.ForeColor, forms::rgb(0, 255, 0));
    }

    void windowCentredOnTheScreen()
    {
        Form1 form;
        form.Show();
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // The geometry is read through the Qt peer. A dynamic_cast on a reference throws
        // std::bad_cast if the peer is of another kind, which fails the test.
        QWidget* window = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window();
        const QRect frame = window->frameGeometry();
        // The window is placed before its frame is known, so the frame's own margins may
        // shift it by their width.
        // Wider or taller than the screen (at twice the density), it starts at the screen's edge.
        const int margin = (frame.width() - window->width()) / 2 + 1;
        const QString where = QString("frame %1,%2 %3x%4 on screen %5x%6")
                                  .arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height())
                                  .arg(screen.width()).arg(screen.height());
        if (frame.width() <= screen.width())
            QVERIFY2(std::abs(frame.center().x() - screen.center().x()) <= margin, qPrintable(where));
        else
            QVERIFY2(frame.left() == screen.left(), qPrintable(where));
        if (frame.height() <= screen.height())
            QVERIFY2(std::abs(frame.center().y() - screen.center().y()) <= margin + (frame.height() - window->height()) / 2,
                     qPrintable(where));
        else
            QVERIFY2(frame.top() == screen.top(), qPrintable(where));
        // Form coordinates are in twips at fifteen per pixel, so a frame at x = 100 pixels gives
        // Left = 1500. Left and Width match the outer frame, not the client area.
        QCOMPARE(float(form.Left), float(frame.x() * 15));
        QCOMPARE(float(form.Width), float(frame.width() * 15));
    }

    // A window opening larger than the screen (a high scale factor on a small screen) keeps
    // its top-left corner on the screen, so its title bar and menu can be reached.
    void windowLargerThanTheScreenStartsOnIt()
    {
        // availableGeometry excludes the areas the desktop reserves, unlike the full geometry used
        // in the centring test.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        // The form is sized 400 by 300 beyond the screen's pixel extent. The requested corner lies
        // 200 and 150 pixels above and left of the screen, converted to twips by twipsPerPixel, so
        // Show has to pull the window back onto it.
        forms::Form form(screen.width() + 400, screen.height() + 300);
        form.Move(float((screen.left() - 200) * forms::twipsPerPixel), float((screen.top() - 150) * forms::twipsPerPixel));
        form.Show();
        const QRect frame = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window()->frameGeometry();
        QVERIFY2(frame.left() >= screen.left() && frame.top() >= screen.top(),
                 qPrintable(QString("frame at %1,%2 on a screen from %3,%4").arg(frame.left()).arg(frame.top())
                                .arg(screen.left()).arg(screen.top())));
    }

    void menusShowTheirVisibleItems()
    {
        Form1 form;
        form.Show();
        QMenuBar* bar = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window()->menuBar();
        // Each menu is flattened to its texts, with "-" for a separator, so captions, order and
        // separators are all compared in one QStringList.
        const auto menus = bar->actions();
        QCOMPARE(menus.size(), 2);
        QCOMPARE(menus[0]->text(), QString("&Файл"));
        QCOMPARE(menus[1]->text(), QString("&Помощь"));
        QStringList file;
        for (QAction* action : menus[0]->menu()->actions())
            file << (action->isSeparator() ? "-" : action->text());
        // The reference, the place, then the measurement journal and the recording of a run.
        QCOMPARE(file, (QStringList{"Справка", "-", "Место измерения", "-", "Журнал измерений", "Записать показания"}));
        // Indexes 4 and 5 count the separators, making them the last two file-menu items. The
        // shortcuts are compared as QKeySequence values, not as text.
        QCOMPARE(menus[0]->menu()->actions()[4]->shortcut(), QKeySequence("Ctrl+J"));
        QCOMPARE(menus[0]->menu()->actions()[5]->shortcut(), QKeySequence("Ctrl+R"));
        QStringList help;
        for (QAction* action : menus[1]->menu()->actions())
            help << (action->isSeparator() ? "-" : action->text());
        QCOMPARE(help, (QStringList{"Инструкция", "Управление", "-", "Авторы", "&О программе"}));
    }

    void keyboardFocusInTabOrder()
    {
        Form1 form;
        form.Show();
        QWidget* window = dynamic_cast<forms::qt::QtWindowPeer&>(form.peer()).window();
        // Key clicks below are sent to QApplication::focusWidget(), so activation is awaited
        // first; focus starts on HScroll2.
        QApplication::setActiveWindow(window);
        QVERIFY(QTest::qWaitForWindowActive(window));
        QTRY_VERIFY(form.HScroll2.hasFocus());
        // The design's five stops, then the source, the switch, the voltammeter and the compass,
        // and round.
        const auto focused = [&form](const forms::Control& control) {
            // A control with its own widget answers hasFocus directly. Any other control is
            // focused only through the form's standIn widget, and a control without one counts as
            // unfocused.
            if (auto* windowed = dynamic_cast<const forms::WindowedControl*>(&control))
                return windowed->hasFocus();
            return form.standIn(control) && form.standIn(control)->hasFocus();
        };
        const std::vector<forms::Control*> expected{&form.HScroll3, &form.HScroll4, &form.Picture_A,
                                                    &form.HScroll1, &form.Image1,   &form.Lblvkl,
                                                    &form.Image3,   &form.AccessibleCompass,
                                                    &form.HScroll2};
        // Each Tab goes to whichever widget holds focus after the previous step. The list ends at
        // HScroll2, so nine presses bring focus full circle.
        for (forms::Control* next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QVERIFY2(focused(*next), next->name().c_str());
        }
        // From HScroll2, Shift+Tab must step back to AccessibleCompass, the stop before it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QVERIFY2(focused(form.AccessibleCompass), "Shift+Tab goes back");
        // With HScroll3 hidden, Tab from HScroll2 wraps past it to the next stop, HScroll4.
        form.HScroll3.Visible = false;
        form.HScroll2.setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QVERIFY2(form.HScroll4.hasFocus(), "a hidden slider is skipped");
    }

    void authorsWindowAsDesigned()
    {
        Form1 form;
        // Form2() gives the same Form2 object on each call for this form, as the address check
        // shows. The window is examined without ever being shown.
        Form2& authors = form.Form2();
        QCOMPARE(std::string(authors.Caption), std::string("Авторы"));
        QCOMPARE(authors.ScaleWidth(), 3330.0F);
        QCOMPARE(authors.ScaleHeight(), 4455.0F);
        QCOMPARE(float(authors.Image1.Width), 2250.0F);
        QVERIFY(!authors.Image1.Stretch);
        QCOMPARE(&form.Form2(), &authors);
    }
};

// QTEST_MAIN supplies main and creates the QApplication the widgets need before running the slots.
// The moc include provides the meta-object code for the Q_OBJECT class declared in this source
// file.
QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
