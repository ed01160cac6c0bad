// What assistive technology hears of the bench, through Qt's accessibility: the values read as
// a sighted student reads them, and the keyboard clicks what the mouse clicks. (That changes are
// announced as they happen is read through AT-SPI in the real-window accessibility test: Qt
// sends no such events without a platform's accessibility bridge.)
#include "support/bench_test.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QAccessible>
#include <QWidget>
#include <QtTest>


namespace {

// The widget assistive technology knows a control by: its own, or its stand-in.
QObject* widgetOf(Form1& form, const forms::Control& control)
{
    if (auto* windowed = dynamic_cast<const forms::WindowedControl*>(&control))
        return dynamic_cast<QWidget*>(windowed->controlPeer());
    return dynamic_cast<QWidget*>(form.standIn(control));
}

QString spoken(Form1& form, const forms::Control& control, QAccessible::Text what)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widgetOf(form, control));
    return accessible ? accessible->text(what) : QString();
}

} // namespace

class TestAccess : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    // The values read as the controls show them, after their names, which a screen reader reads
    // as a control takes the focus: the ammeter's digits with the unit as a word, the slider's
    // value with its unit, the source's state, each new value as soon as it is set.
    void valuesReadAsShown()
    {
        Form1 form;
        form.Show();
        form.istochnik = 1;
        form.HScroll2.Value = 50;
        QCOMPARE(spoken(form, form.Picture_A, QAccessible::Name), QString("Амперметр, 0.133 ампера"));
        QCOMPARE(spoken(form, form.Picture_A, QAccessible::Description), QString("0.133 ампера"));
        QCOMPARE(spoken(form, form.HScroll2, QAccessible::Name), QString("Реостат, 50 ом"));
        QCOMPARE(spoken(form, form.HScroll2, QAccessible::Description), QString("50 ом"));
        QAccessibleInterface* source = QAccessible::queryAccessibleInterface(widgetOf(form, form.Image1));
        QVERIFY(source->state().checked);
        QCOMPARE(source->text(QAccessible::Name), QString("Источник ЭДС, включён"));
    }

    // The needle is read in whole degrees east or west, as the scale is read; a deflection
    // that rounds to nothing reads as pointing north.
    void needleReadAsTheScaleIsRead_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("rheostat");
        QTest::addColumn<QString>("heard");
        QTest::newRow("forward, 70 Ом") << 1 << 70 << "стрелка отклонена на 10° к востоку";
        QTest::newRow("reversed, 70 Ом") << -1 << 70 << "стрелка отклонена на 10° к западу";
        QTest::newRow("forward, 20 Ом") << 1 << 20 << "стрелка отклонена на 25° к востоку";
    }
    void needleReadAsTheScaleIsRead()
    {
        QFETCH(int, direction);
        QFETCH(int, rheostat);
        QFETCH(QString, heard);
        Form1 form;
        form.Show();
        form.istochnik = 1;
        form.kluch = std::int16_t(direction);
        form.HScroll2.Value = std::int16_t(rheostat);
        QCOMPARE(spoken(form, form.AccessibleCompass, QAccessible::Description), heard);
        form.istochnik = 0;
        form.raschet();
        QCOMPARE(spoken(form, form.AccessibleCompass, QAccessible::Description), QString("стрелка указывает на север"));
    }

    // Space or Enter on the switch's stand-in reverses it, as a click does; the source's
    // stand-in reads as a toggle button that is not pressed while the source is off.
    void keyboardClicksAsTheMouseDoes()
    {
        Form1 form;
        form.Show();
        QCOMPARE(int(form.kluch), 1);
        auto* standIn = dynamic_cast<QWidget*>(form.standIn(form.Lblvkl));
        QVERIFY(standIn);
        QTest::keyClick(standIn, Qt::Key_Space);
        QCOMPARE(int(form.kluch), -1);
        QCOMPARE(spoken(form, form.Lblvkl, QAccessible::Description), QString("обратное направление тока"));
        QTest::keyClick(standIn, Qt::Key_Return);
        QCOMPARE(int(form.kluch), 1);
        QAccessibleInterface* source = QAccessible::queryAccessibleInterface(widgetOf(form, form.Image1));
        QVERIFY(source->state().checkable);
        QVERIFY(!source->state().checked);
        QCOMPARE(source->role(), QAccessible::Button);
    }
};

QTEST_MAIN(TestAccess)
#include "tst_access.moc"
