// Numbers as the bench shows them: integer conversion with halves to even, digit patterns
// and the shortest decimal form, with the user's decimal separator.
#include "support/bench_test.h"

#include "forms/format.h"
#include "forms/types.h"

#include <QLocale>
#include <QtTest>

#include <limits>

class TestFormsFormat : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }
    // cleanup runs after every row and puts back the English default that digitPatterns switches
    // to Russian, so each row's first Format sees a decimal point.
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void roundingHalvesToEven_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("expected");
        // Exact halves go to the even neighbour: 0.5 and −0.5 go to 0, 1.5 and 2.5 go to 2, and
        // 801 / 2 = 400.5 goes to 400. Whatever binary error 5 * 0.01 * 1000 carries, it still
        // gives 50.
        QTest::newRow("half a millisecond") << 0.5 << 0;
        QTest::newRow("one and a half") << 1.5 << 2;
        QTest::newRow("two and a half") << 2.5 << 2;
        QTest::newRow("negative half") << -0.5 << 0;
        QTest::newRow("negative one and a half") << -1.5 << -2;
        QTest::newRow("just above a half") << 0.5000001 << 1;
        QTest::newRow("odd width over two") << 801.0 / 2 << 400;
        QTest::newRow("plain") << 49.9 << 50;
        QTest::newRow("slowdown 5 in ms") << 5 * 0.01 * 1000 << 50;
    }
    void roundingHalvesToEven()
    {
        QFETCH(double, value);
        QFETCH(int, expected);
        // cint and cint16 must agree on every row, and every row fits both ranges.
        QCOMPARE(forms::cint(value), expected);
        QCOMPARE(int(forms::cint16(value)), expected);
    }

    // Beyond the integer's range a conversion gives the range's nearest end: the bottom of
    // the charges' path on a window 70,000 pixels wide, say.
    void roundingSaturates_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("to16");
        QTest::addColumn<qint64>("to32");
        // 35,000 overflows the 16-bit range and gives 32767 while it fits 32 bits. Infinities
        // clamp like large values, NaN gives 0, and 32767.4 rounds down inside the range.
        QTest::newRow("half of 70,000") << 35000.0 << 32767 << qint64(35000);
        QTest::newRow("far below") << -1e12 << -32768 << qint64(-2147483648LL);
        QTest::newRow("far above") << 1e12 << 32767 << qint64(2147483647LL);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 32767 << qint64(2147483647LL);
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0 << qint64(0);
        QTest::newRow("the top end") << 32767.4 << 32767 << qint64(32767);
    }
    void roundingSaturates()
    {
        QFETCH(double, value);
        QFETCH(int, to16);
        QFETCH(qint64, to32);
        QCOMPARE(int(forms::cint16(value)), to16);
        QCOMPARE(qint64(forms::cint(value)), to32);
    }

    void digitPatterns_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("point");
        QTest::addColumn<QString>("comma");
        // A leading space in the pattern stays in the result, the zeros after the point set the
        // number of decimals, and the integer part grows as needed, so 12 becomes " 12.000".
        // Infinity prints as Inf, and −0.0001 loses its minus sign once it rounds to zero.
        QTest::newRow("ammeter at start values") << 8.0 / 85 << " 0.000" << " 0.094" << " 0,094";
        QTest::newRow("ammeter at zero") << 0.0 << " 0.000" << " 0.000" << " 0,000";
        QTest::newRow("ammeter two integer digits") << 12.0 << " 0.000" << " 12.000" << " 12,000";
        QTest::newRow("ammeter 12 over 11") << 12.0 / 11 << " 0.000" << " 1.091" << " 1,091";
        QTest::newRow("angle") << 9.190 << "0.000" << "9.190" << "9,190";
        QTest::newRow("negative angle") << -9.1901 << "0.000" << "-9.190" << "-9,190";
        QTest::newRow("tiny negative rounds to zero") << -0.0001 << "0.000" << "0.000" << "0,000";
        // The float nearest 20.4 prints as 20.40, not 20.39.
        QTest::newRow("field") << double(20.3999996F) << "0.00" << "20.40" << "20,40";
        QTest::newRow("no decimals") << 2.6 << "0" << "3" << "3";
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << " 0.000" << " Inf" << " Inf";
    }
    // Halves go away from zero, as a student rounds, whether or not the binary value is an
    // exact tie, on every number the bench shows.
    void digitPatternTies_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // 4 / 64 = 0.0625 exactly, and rounding away from zero gives 0.063 where halves to even
        // would give 0.062. 2.675 is stored just below 2.675 in binary, yet it is expected as
        // 2.68. 1e17 keeps all its digits, with no exponent.
        QTest::newRow("4 V over 64 Ω, an exact binary tie") << double(4.0F / 64.0F) << " 0.000" << " 0.063";
        QTest::newRow("an exact tie just below a whole") << 0.9995 << " 0.000" << " 1.000";
        QTest::newRow("a tie that carries through nines") << 9.9995 << " 0.000" << " 10.000";
        QTest::newRow("a tie below the last place") << 0.0005 << " 0.000" << " 0.001";
        QTest::newRow("a tie written in decimal, not in binary") << 2.675 << "0.00" << "2.68";
        QTest::newRow("angle tie") << 1.0625 << "0.000" << "1.063";
        QTest::newRow("negative angle tie") << -1.0625 << "0.000" << "-1.063";
        QTest::newRow("field tie") << 20.125 << "0.00" << "20.13";
        QTest::newRow("just under a tie") << 0.06249999 << " 0.000" << " 0.062";
        QTest::newRow("negative tie to zero places") << -2.5 << "0" << "-3";
        QTest::newRow("large value kept whole") << 1.0e17 << "0.0" << "100000000000000000.0";
    }
    void digitPatternTies()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(QString::fromStdString(forms::Format(value, pattern.toStdString())), expected);
    }

    void digitPatterns()
    {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, point);
        QFETCH(QString, comma);
        QCOMPARE(QString::fromStdString(forms::Format(value, pattern.toStdString())), point);
        // Format reads the default locale at each call, so after this switch the same value comes
        // back with a comma.
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        QCOMPARE(QString::fromStdString(forms::Format(value, pattern.toStdString())), comma);
    }

    void shortestDecimalForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<bool>("single");
        QTest::addColumn<QString>("expected");
        // Whole values come out without a point. The float third prints the nine digits a float
        // needs to read back, 0.33333334.
        QTest::newRow("rheostat") << 75.0 << true << "75";
        QTest::newRow("zero") << 0.0 << true << "0";
        QTest::newRow("hundred") << 100.0 << true << "100";
        QTest::newRow("half") << 0.5 << false << "0.5";
        QTest::newRow("single third") << double(1.0F / 3) << true << "0.33333334";
    }
    void shortestDecimalForm()
    {
        QFETCH(double, value);
        QFETCH(bool, single);
        QFETCH(QString, expected);
        const std::string text = single ? forms::Str(float(value)) : forms::Str(value);
        QCOMPARE(QString::fromStdString(text), expected);
        // The integer overload prints the number plainly, with no point.
        QCOMPARE(QString::fromStdString(forms::Str(8)), QString("8"));
    }

    void packedColours()
    {
        // Red is the low byte: 128 + 128·256 + 128·65536 = 8421504.
        QCOMPARE(forms::rgb(128, 128, 128), 8421504);
        QCOMPARE(forms::rgb(235, 253, 74), 235 + 256 * 253 + 65536 * 74);
        QCOMPARE(forms::redOf(forms::rgb(1, 2, 3)), 1);
        QCOMPARE(forms::greenOf(forms::rgb(1, 2, 3)), 2);
        QCOMPARE(forms::blueOf(forms::rgb(1, 2, 3)), 3);
    }
};

QTEST_MAIN(TestFormsFormat)
#include "tst_forms_format.moc"
