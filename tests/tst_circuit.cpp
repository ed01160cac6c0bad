// The circuit as the student works it: the sliders and the reversing switch, the current on
// the ammeter and the needle, and the guard that refuses a current the coil cannot carry.
#include "support/ammeter.h"
#include "support/bench_test.h"

#include "forms/form.h"
#include "window/form1.h"

#include <QLocale>
#include <QtTest>

#include <cmath>

namespace {

using benchtest::ammeterShows;

// Sets the EMF, internal resistance, rheostat and switch with the source off, through the
// sliders as the student would.
void setCircuit(Form1& form, int emf, int internal, int rheostat, int direction)
{
    form.istochnik = 0;
    form.HScroll3.Value = std::int16_t(emf);
    form.HScroll4.Value = std::int16_t(internal);
    form.HScroll2.Value = std::int16_t(rheostat);
    form.kluch = std::int16_t(direction);
}

// A bench at the design width with its dial drawn.
void showBench(Form1& form)
{
    form.Show();
    form.ScaleMode = 3;
    form.Cls();
    form.kompas();
}

QPointF northTip(const Form1& form)
{
    return {form.Line17.X2, form.Line17.Y2};
}

bool near(QPointF a, QPointF b)
{
    return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3;
}

QString text(const forms::Label& label)
{
    return QString::fromStdString(label.Caption);
}

void useSeparator(const QString& separator)
{
    if (separator == ",")
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// What the bench showed while the overload message was open.
struct AtMessage {
    int source = -1;
    float current = 0;
    bool ammeter = false;
    QPointF needle;
    QString angle;
};

} // namespace

class TestCircuit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // The ammeter check tells apart texts that differ in one character or in the separator.
    void ammeterCheckSeesEveryCharacter()
    {
        Form1 form;
        showBench(form);
        setCircuit(form, 8, 10, 75, 1);
        form.istochnik = 1;
        form.HScroll2_Change();
        QVERIFY(ammeterShows(form, " 0.094"));
        for (const char* other : {"0.094", " 0.095", " 0,094", " 0.0941", ""})
            QVERIFY2(!ammeterShows(form, other), other);
    }

    // Ohm's law for the whole circuit, the ammeter and the needle; above 1 A the message, then
    // the source off and everything at rest.
    void current_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<int>("emf");
        QTest::addColumn<int>("internal");
        QTest::addColumn<int>("rheostat");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("source");
        QTest::addColumn<QString>("ammeter");
        QTest::addColumn<double>("current");
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QPointF>("needle");
        QTest::addColumn<bool>("overload");
        QTest::newRow("source off, whatever the sliders say")
            << "." << 12 << 0 << 0 << 1 << 0 << " 0.000" << 0.0 << "a=0.000°" << QPointF(600, 32) << false;
        QTest::newRow("start values")
            << "." << 8 << 10 << 75 << 1 << 1 << " 0.094" << 8 / 85.0 << "a=9.190°" << QPointF(626.833, 34.157) << false;
        QTest::newRow("start values, switch reversed")
            << "." << 8 << 10 << 75 << -1 << 1 << " 0.094" << -8 / 85.0 << "a=-9.190°" << QPointF(573.167, 34.157)
            << false;
        QTest::newRow("start values, comma")
            << "," << 8 << 10 << 75 << 1 << 1 << " 0,094" << 8 / 85.0 << "a=9,190°" << QPointF(626.833, 34.157) << false;
        QTest::newRow("exactly the limit")
            << "." << 8 << 8 << 0 << 1 << 1 << " 1.000" << 1.0 << "a=59.813°" << QPointF(745.217, 115.525) << false;
        QTest::newRow("above the limit")
            << "." << 12 << 11 << 0 << 1 << 1 << " 1.091" << 12 / 11.0 << "a=61.932°" << QPointF(748.241, 120.952)
            << true;
        QTest::newRow("above the limit, switch reversed")
            << "." << 12 << 11 << 0 << -1 << 1 << " 1.091" << -12 / 11.0 << "a=-61.932°" << QPointF(451.759, 120.952)
            << true;
        QTest::newRow("ten amperes and more")
            << "." << 12 << 1 << 0 << 1 << 1 << " 12.000" << 12.0 << "a=87.225°" << QPointF(767.803, 191.866) << true;
        QTest::newRow("ten amperes and more, comma")
            << "," << 12 << 1 << 0 << 1 << 1 << " 12,000" << 12.0 << "a=87,225°" << QPointF(767.803, 191.866) << true;
    }
    void current()
    {
        QFETCH(QString, separator);
        QFETCH(int, emf);
        QFETCH(int, internal);
        QFETCH(int, rheostat);
        QFETCH(int, direction);
        QFETCH(int, source);
        QFETCH(QString, ammeter);
        QFETCH(double, current);
        QFETCH(QString, angle);
        QFETCH(QPointF, needle);
        QFETCH(bool, overload);
        useSeparator(separator);
        Form1 form;
        showBench(form);
        setCircuit(form, emf, internal, rheostat, direction);

        benchtest::MessageRecorder messages;
        AtMessage seen;
        messages.onShow = [&](const benchtest::Message&) {
            seen = {form.istochnik, form.I, ammeterShows(form, ammeter), northTip(form), text(form.lbl_a)};
        };
        form.istochnik = std::int16_t(source);
        form.HScroll2_Change();

        if (!overload) {
            QVERIFY(messages.messages.empty());
            QCOMPARE(form.istochnik, std::int16_t(source));
            QVERIFY2(std::abs(form.I - current) < 1e-6, qPrintable(QString::number(form.I, 'g', 9)));
            QVERIFY(ammeterShows(form, ammeter));
            QVERIFY2(near(northTip(form), needle), qPrintable(QString("%1, %2").arg(form.Line17.X2).arg(form.Line17.Y2)));
            QCOMPARE(text(form.lbl_a), angle);
            if (current != 0)
                QCOMPARE(text(form.Lbl_b), separator == "," ? QString("Bг=20,40 мкТл") : QString("Bг=20.40 мкТл"));
            return;
        }

        // The excess is on the ammeter and the needle while the message is open.
        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].text, std::string("Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!"));
        QCOMPARE(messages.messages[0].title, std::string("Ошибка"));
        QCOMPARE(messages.messages[0].style, 0);
        QCOMPARE(seen.source, 1);
        QVERIFY2(std::abs(seen.current - current) < 1e-5, qPrintable(QString::number(seen.current, 'g', 9)));
        QVERIFY2(seen.ammeter, qPrintable(ammeter));
        QVERIFY2(near(seen.needle, needle), qPrintable(QString("%1, %2").arg(seen.needle.x()).arg(seen.needle.y())));
        QCOMPARE(seen.angle, angle);

        // Then the source is off, the bench laid out again with the dial, everything at rest,
        // and the window unlocked.
        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.I, 0.0F);
        QVERIFY(ammeterShows(form, separator == "," ? " 0,000" : " 0.000"));
        QCOMPARE(northTip(form), QPointF(600, 32));
        QCOMPARE(text(form.lbl_a), separator == "," ? QString("a=0,000°") : QString("a=0.000°"));
        QCOMPARE(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Persistent), 776, 200).rgb(), qRgb(0, 0, 0));
        QVERIFY(!form.Image10.Visible);
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
        QCOMPARE(messages.messages.size(), size_t(1));
    }

    // Rheostat and internal resistance both at zero short-circuit the source. There is no
    // finite current: while the message is open the ammeter is blank and the needle and the
    // answers stay where they were; then the source is off as after any overload.
    void shortCircuit_data()
    {
        QTest::addColumn<bool>("flowing");
        QTest::addColumn<QPointF>("needle");
        QTest::addColumn<QString>("angle");
        QTest::newRow("switched on with both at zero") << false << QPointF(600, 32) << "a=0.000°";
        QTest::newRow("rheostat moved to zero while 0.8 A flows") << true << QPointF(735.876, 101.199) << "a=53.978°";
    }
    void shortCircuit()
    {
        QFETCH(bool, flowing);
        QFETCH(QPointF, needle);
        QFETCH(QString, angle);
        Form1 form;
        showBench(form);
        setCircuit(form, 8, 0, flowing ? 10 : 0, 1);
        if (flowing) {
            form.istochnik = 1;
            form.HScroll2_Change();
            QVERIFY(ammeterShows(form, " 0.800"));
        }
        const float before = form.I;

        benchtest::MessageRecorder messages;
        AtMessage seen;
        messages.onShow = [&](const benchtest::Message&) {
            seen = {form.istochnik, form.I, ammeterShows(form, ""), northTip(form), text(form.lbl_a)};
        };
        if (flowing) {
            form.HScroll2.userSetValue(0);
        } else {
            form.istochnik = 1;
            form.HScroll2_Change();
        }

        QCOMPARE(messages.messages.size(), size_t(1));
        QCOMPARE(messages.messages[0].text, std::string("Такой ток сожжёт тангенс-гальванометр! Измените сопротивление!"));
        QCOMPARE(seen.source, 1);
        QVERIFY2(seen.ammeter, "the ammeter is blank");
        QCOMPARE(seen.current, before);
        QVERIFY(near(seen.needle, needle));
        QCOMPARE(seen.angle, angle);

        QCOMPARE(form.istochnik, std::int16_t(0));
        QCOMPARE(form.I, 0.0F);
        QVERIFY(ammeterShows(form, " 0.000"));
        QCOMPARE(northTip(form), QPointF(600, 32));
        for (const forms::Label* answer : {&form.lbl_a, &form.Lbl_b})
            QVERIFY2(!text(*answer).contains("inf", Qt::CaseInsensitive) && !text(*answer).contains("nan", Qt::CaseInsensitive),
                     answer->Caption.get().c_str());
        QVERIFY(std::isfinite(form.Bg));
        QVERIFY(!form.Image10.Visible);
        QCOMPARE(form.BorderStyle.get(), std::int16_t(2));
    }

    // The rheostat slider stores the resistance, writes it over its thumb and recomputes the
    // current (8 V, 10 Ω, source on).
    void rheostatSlider_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("ammeter");
        QTest::newRow("left end") << 0 << "0" << " 0.800";
        QTest::newRow("37 ohm") << 37 << "37" << " 0.170";
        QTest::newRow("start value") << 75 << "75" << " 0.094";
        QTest::newRow("right end") << 100 << "100" << " 0.073";
    }
    void rheostatSlider()
    {
        QFETCH(int, value);
        QFETCH(QString, caption);
        QFETCH(QString, ammeter);
        Form1 form;
        showBench(form);
        setCircuit(form, 8, 10, 50, 1);
        form.istochnik = 1;
        form.HScroll2_Change();
        const float top = form.Lbl_reo.Top;
        form.HScroll2.userSetValue(value);
        QCOMPARE(form.Reo, float(value));
        QCOMPARE(text(form.Lbl_reo), caption);
        const double centre = form.Lbl_reo.Left + form.Lbl_reo.Width / 2.0;
        const double thumb = form.HScroll2.Left + form.HScroll2.Width * value / 100.0;
        QVERIFY2(std::abs(centre - thumb) < 1e-3, qPrintable(QString("label centre %1, thumb %2").arg(centre).arg(thumb)));
        QCOMPARE(float(form.Lbl_reo.Top), top);
        QVERIFY(ammeterShows(form, ammeter));
    }

    // The EMF, internal-resistance and slowdown sliders only store their values and write
    // their labels; the EMF and internal resistance reach the ammeter at the next calculation.
    void otherSlidersOnlyStore()
    {
        Form1 form;
        showBench(form);
        setCircuit(form, 8, 10, 75, 1);
        form.HScroll3.userSetValue(12);
        QCOMPARE(form.Edc, std::int16_t(12));
        QCOMPARE(text(form.Lbl_Edc), QString("12"));
        QVERIFY(ammeterShows(form, " 0.000"));

        form.istochnik = 1;
        form.HScroll2_Change();
        QVERIFY(ammeterShows(form, " 0.141"));
        form.HScroll4.userSetValue(5);
        QCOMPARE(form.r, 5.0F);
        QCOMPARE(text(form.Lbl_r), QString("5"));
        form.HScroll1.userSetValue(12);
        QCOMPARE(form.zamedlenie, std::int16_t(12));
        QCOMPARE(text(form.Label2), QString("12"));
        QCOMPARE(form.I, 12.0F / 85);
        QVERIFY(ammeterShows(form, " 0.141"));

        form.HScroll2_Change();
        QCOMPARE(form.I, 12.0F / 80);
        QVERIFY(ammeterShows(form, " 0.150"));
    }

    // A click on the switch reverses the current: the same reading, the needle to the other
    // side, the other switch picture; a second click brings everything back.
    void reversingSwitch()
    {
        Form1 form;
        showBench(form);
        setCircuit(form, 8, 10, 75, 1);
        form.istochnik = 1;
        form.HScroll2_Change();
        auto click = [&] {
            const forms::RectF box = form.Lblvkl.bounds();
            const double x = box.left + box.width / 2;
            const double y = box.top + box.height / 2;
            QCOMPARE(form.controlAt(x, y), static_cast<forms::Control*>(&form.Lblvkl));
            form.mousePressed(x, y);
            form.mouseReleased(x, y);
        };

        click();
        QCOMPARE(form.kluch, std::int16_t(-1));
        QCOMPARE(form.I, -8.0F / 85);
        QVERIFY(ammeterShows(form, " 0.094"));
        QVERIFY(near(northTip(form), QPointF(573.167, 34.157)));
        QVERIFY(form.Image9.Visible && !form.Image8.Visible);

        click();
        QCOMPARE(form.kluch, std::int16_t(1));
        QCOMPARE(form.I, 8.0F / 85);
        QVERIFY(ammeterShows(form, " 0.094"));
        QVERIFY(near(northTip(form), QPointF(626.833, 34.157)));
        QVERIFY(form.Image8.Visible && !form.Image9.Visible);
    }
};

QTEST_MAIN(TestCircuit)
#include "tst_circuit.moc"
