// The measurement journal's rules without a window: the typed angles, the processing of the
// course's worked example, Student's coefficients, the rounding of a result, runs that give no
// field or no result, the line through the origin, the CSV file as this program and as
// spreadsheets write it, and the draft kept of unsaved runs.
#include "journal/csv.h"
#include "journal/draft.h"
#include "journal/fit.h"
#include "journal/journal.h"
#include "journal/processing.h"
#include "window/constants.h"

#include <QtTest>

#include <cmath>
#include <optional>
#include <string>

namespace {

// The course's worked example: another coil (k = 41.89 µT/A), five runs.
journal::Instrument exampleInstrument() { return {41.89, 0.005, 0.5}; }
// The bench's own coil and ammeter.
const journal::Instrument benchInstrument{bench::coilFieldPerAmpere, 0.001, 1.0};

// A run at the deflection the field gives for the current, on the bench's coil.
journal::Row runAt(double current, double field)
{
    const double angle = std::atan(bench::coilFieldPerAmpere * current / field) * 180 / M_PI;
    // The reading is built so that ε/(r + R) equals the current: with ε = 8 and r = 5, R = 8/I −
    // 5, so I = 0.5 gives R = 11 and 8/16 = 0.5. Both angles get the same unrounded value.
    return {{8, 5, 8 / current - 5, current}, angle, angle};
}

// The first run's mean angle is (34 + 35)/2 = 34.5°, and with k = 41.89 its field is 41.89·0.3 /
// tan 34.5° ≈ 18.3 µT, the first one workedExample expects.
std::vector<journal::Row> exampleRows()
{
    auto run = [](double emf, double r, double rheostat, double current, double a1, double a2) {
        return journal::Row{{emf, r, rheostat, current}, a1, a2};
    };
    return {run(6, 2, 18, 0.300, 34, 35), run(6, 2, 13, 0.400, 41, 43), run(6, 2, 10, 0.500, 48, 49),
            run(9, 2, 13, 0.600, 53, 55), run(9, 2, 18, 0.450, 45, 46)};
}

// These headings go to writeCsv for each language: the place and date labels start the first two
// lines, and the nine strings head the run columns in table order.
const journal::CsvLabels russianLabels{
    "Место", "Дата", {"№", "ε, В", "r, Ом", "R, Ом", "I, А", "α₁, °", "α₂, °", "α_ср, °", "Bг, мкТл"}};
const journal::CsvLabels englishLabels{
    "Place", "Date", {"No.", "ε, V", "r, Ω", "R, Ω", "I, A", "α₁, °", "α₂, °", "α_mean, °", "Bh, µT"}};

} // namespace

// QTest columns of these enum types need them registered as metatypes, or addColumn and QFETCH
// cannot hold them.
Q_DECLARE_METATYPE(journal::AngleError)
Q_DECLARE_METATYPE(journal::CsvError::Kind)
Q_DECLARE_METATYPE(journal::Trouble)

class TestJournal : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the text typed, the error readAngle must report and the value it must keep.
    // Together the rows set the rules. A comma or a point is the one decimal separator, with
    // digits on both sides. Surrounding spaces and a trailing degree sign are allowed. Values run
    // from 0 to 90 inclusive, exponents are refused, and a well-formed negative number counts as
    // out of range rather than as no number.
    void typedAngles_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<journal::AngleError>("error");
        QTest::addColumn<double>("degrees"); // NaN: the angle is left blank
        const double blank = std::nan("");
        using E = journal::AngleError;
        QTest::newRow("whole degrees") << "45" << E::None << 45.0;
        QTest::newRow("decimal comma") << "34,5" << E::None << 34.5;
        QTest::newRow("decimal point") << "34.5" << E::None << 34.5;
        QTest::newRow("spaces around") << "  12 " << E::None << 12.0;
        QTest::newRow("degree sign") << "41°" << E::None << 41.0;
        QTest::newRow("zero") << "0" << E::None << 0.0;
        QTest::newRow("ninety") << "90" << E::None << 90.0;
        QTest::newRow("blank clears") << "" << E::None << blank;
        QTest::newRow("only spaces clear") << "   " << E::None << blank;
        QTest::newRow("above ninety") << "90,5" << E::OutOfRange << blank;
        QTest::newRow("negative") << "-3" << E::OutOfRange << blank;
        QTest::newRow("letters") << "сорок" << E::NotANumber << blank;
        QTest::newRow("digits and letters") << "45a" << E::NotANumber << blank;
        QTest::newRow("two separators") << "4,5,1" << E::NotANumber << blank;
        QTest::newRow("mixed separators") << "4.5,1" << E::NotANumber << blank;
        QTest::newRow("separator last") << "45," << E::NotANumber << blank;
        QTest::newRow("separator first") << ",5" << E::NotANumber << blank;
        QTest::newRow("exponent") << "1e1" << E::NotANumber << blank;
        QTest::newRow("a lone minus") << "-" << E::NotANumber << blank;
        QTest::newRow("a lone degree sign") << "°" << E::NotANumber << blank;
    }
    void typedAngles()
    {
        QFETCH(QString, typed);
        QFETCH(journal::AngleError, error);
        QFETCH(double, degrees);
        // The text reaches readAngle as UTF-8, so the degree sign and the Cyrillic letters arrive
        // as multibyte sequences.
        const journal::AngleInput input = journal::readAngle(typed.toStdString());
        QCOMPARE(input.error, error);
        // A value must be present exactly when the expected degrees are not NaN, so blank and
        // refused input both leave none.
        QCOMPARE(input.value.has_value(), !std::isnan(degrees));
        if (input.value)
            QCOMPARE(*input.value, degrees);
    }

    // A refused angle changes nothing already entered; a blank clears only its own cell.
    void refusedAngleKeepsTheRow()
    {
        // Column 1 is α₁ and column 2 is α₂ of the run at index 0.
        journal::Journal log;
        log.add({6, 2, 18, 0.3});
        QCOMPARE(log.setAngle(0, 1, "34"), journal::AngleError::None);
        QCOMPARE(log.setAngle(0, 2, "35,5"), journal::AngleError::None);
        // 95 and x are refused, and the checks below show the earlier 34 and 35,5 still in place.
        QCOMPARE(log.setAngle(0, 1, "95"), journal::AngleError::OutOfRange);
        QCOMPARE(log.setAngle(0, 2, "x"), journal::AngleError::NotANumber);
        QCOMPARE(log.rows()[0].alpha1, std::optional<double>(34));
        QCOMPARE(log.rows()[0].alpha2, std::optional<double>(35.5));
        // A blank is accepted with no error and empties α₁ alone.
        QCOMPARE(log.setAngle(0, 1, ""), journal::AngleError::None);
        QVERIFY(!log.rows()[0].alpha1);
        QCOMPARE(log.rows()[0].alpha2, std::optional<double>(35.5));
    }

    // Deleting a run moves the later ones up; saving clears the unsaved mark, a change sets it.
    void rowsAndTheUnsavedMark()
    {
        journal::Journal log;
        QVERIFY(!log.unsaved());
        // Adding runs sets the mark on a journal that started with nothing unsaved.
        log.add({4, 0, 10, 0.4});
        log.add({6, 0, 10, 0.6});
        log.add({8, 0, 10, 0.8});
        QVERIFY(log.unsaved());
        // Removing index 1 leaves the runs of emf 4 and 8, so the run of emf 8 moves to index 1.
        log.remove(1);
        QCOMPARE(log.size(), std::size_t(2));
        QCOMPARE(log.rows()[1].reading.emf, 8.0);
        log.markSaved();
        QVERIFY(!log.unsaved());
        log.setAngle(1, 2, "40");
        QVERIFY(log.unsaved());
        log.markSaved();
        // 40,0 parses to the 40.0 already stored and the mark stays clear, so a change is judged
        // by value, not by the text typed.
        log.setAngle(1, 2, "40,0");
        QVERIFY2(!log.unsaved(), "the same angle typed again is no change");
        // Replacing all rows at once leaves the journal counted as saved.
        log.replace(exampleRows());
        QVERIFY(!log.unsaved());
        // Emptying the journal one run at a time still leaves no unsaved mark.
        log.remove(0);
        log.remove(0);
        log.remove(0);
        log.remove(0);
        log.remove(0);
        QVERIFY2(!log.unsaved(), "an empty journal has nothing to save");
    }

    // Section 11 of the course's reference, worked through.
    void workedExample()
    {
        // Each run's field is kept to 0.1 µT here; for example, run 2 gives 41.89·0.4 / tan 42° ≈
        // 18.6.
        const journal::Processing p = journal::process(exampleRows(), exampleInstrument());
        const double fields[] = {18.3, 18.6, 18.5, 18.3, 18.5};
        const double angles[] = {34.5, 42.0, 48.5, 54.0, 45.5};
        QCOMPARE(p.runs.size(), std::size_t(5));
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(*p.runs[std::size_t(i)].meanAngle, angles[i]);
            QCOMPARE(*p.runs[std::size_t(i)].field, fields[i]);
        }
        QCOMPARE(p.count, 5);
        QVERIFY(p.enough());
        // 18.44 is (18.3 + 18.6 + 18.5 + 18.3 + 18.5)/5 = 92.2/5, the mean of the fields as
        // rounded per run.
        QCOMPARE(journal::fixed(p.mean, 2, ','), "18,44");
        // 0.060 follows from the same rounded fields: the squared deviations 0.0196 + 0.0256 +
        // 0.0036 + 0.0196 + 0.0036 = 0.072, divided by 5·4, give 0.0036, whose root is 0.060.
        QCOMPARE(journal::fixed(p.deviation, 3, ','), "0,060");
        // Five runs, four degrees of freedom, give the table's 2.78.
        QCOMPARE(p.t, 2.78);
        // 2.78 · 0.060 ≈ 0.167, shown as 0.17.
        QCOMPARE(journal::fixed(p.randomError, 2, ','), "0,17");
        QCOMPARE(journal::fixed(p.instrumentError, 2, ','), "0,38");
        // 0.42 matches √(0.17² + 0.38²) ≈ 0.416. Its first figure is 4, so the result keeps one
        // figure, 0.4, and the mean keeps one decimal.
        QCOMPARE(journal::fixed(p.totalError, 2, ','), "0,42");
        QCOMPARE(p.result.decimals, 1);
        QCOMPARE(journal::fixed(p.result.mean, p.result.decimals, ','), "18,4");
        QCOMPARE(journal::fixed(p.result.error, p.result.decimals, ','), "0,4");
        // 2.3 is 0.416 / 18.44 ≈ 2.26 %.
        QCOMPARE(journal::fixed(p.result.relativePercent, p.result.relativeDecimals, ','), "2,3");
        // The slope of tg α against I gives the same field within the error.
        QVERIFY(p.fitField);
        // The fitted field need not equal the mean, only lie within the total error of it.
        QVERIFY2(std::fabs(*p.fitField - p.mean) < p.totalError,
                 qPrintable(QString("from the slope %1 µT").arg(*p.fitField)));
    }

    // Runs that give no field are left out of the processing; fewer than two leave no result.
    void incompleteRuns_data()
    {
        // Only the second run's α₂ varies. Its α₁ is 40, except in the no-deflection row, where
        // both angles are 0.
        QTest::addColumn<QString>("second"); // the second run's α₂ as typed
        QTest::addColumn<int>("count");
        QTest::newRow("both complete") << "40" << 2;
        QTest::newRow("second angle missing") << "" << 1;
        QTest::newRow("no deflection") << "0" << 2; // (0 + 0)/2 for the second run below
    }
    void incompleteRuns()
    {
        QFETCH(QString, second);
        QFETCH(int, count);
        journal::Journal log;
        log.add({6, 0, 10, 0.6});
        log.setAngle(0, 1, "45");
        log.setAngle(0, 2, "45");
        log.add({6, 0, 20, 0.3});
        log.setAngle(1, 1, second == "0" ? "0" : "40");
        log.setAngle(1, 2, second.toStdString());
        // The first run is complete at 45° and 45° in every row, so at least one run counts.
        const journal::Processing p = journal::process(log.rows(), benchInstrument);
        // With both angles 0 the mean angle exists, but tan 0° gives no field, so that run is not
        // counted. The count column is not read on this path.
        if (second == "0") {
            QVERIFY(p.runs[1].meanAngle);
            QVERIFY2(!p.runs[1].field, "no deflection gives no field");
            QCOMPARE(p.count, 1);
        } else {
            QCOMPARE(p.count, count);
        }
        // enough() follows the count: two or more counted runs.
        QCOMPARE(p.enough(), p.count >= 2);
    }

    // The default bench: runs at the model's own angles give its field, 20.4 µT, from the
    // mean and from the slope alike.
    void defaultBenchField()
    {
        std::vector<journal::Row> rows;
        for (double current : {0.3, 0.45, 0.6, 0.75})
            rows.push_back(runAt(current, 20.4));
        const journal::Processing p = journal::process(rows, benchInstrument);
        QCOMPARE(journal::fixed(p.mean, 1, '.'), "20.4");
        QCOMPARE(journal::fixed(*p.fitField, 2, '.'), "20.40");
    }

    // The course's table for 1 to 30 degrees of freedom, then the quantile itself: 2.04 to 2.03
    // just beyond the table, never the 2.02 of 40 degrees, and 1.96 for very many runs.
    void studentCoefficient_data()
    {
        // runs is the number of runs, so there are runs − 1 degrees of freedom. table[n − 2] puts
        // 12.71 at n = 2 (one degree) and 2.04 at n = 31.
        QTest::addColumn<int>("runs");
        QTest::addColumn<double>("t");
        const double table[] = {12.71, 4.30, 3.18, 2.78, 2.57, 2.45, 2.36, 2.31, 2.26, 2.23, 2.20, 2.18, 2.16, 2.14, 2.13,
                                2.12,  2.11, 2.10, 2.09, 2.09, 2.08, 2.07, 2.07, 2.06, 2.06, 2.06, 2.05, 2.05, 2.05, 2.04};
        for (int n = 2; n <= 31; ++n)
            QTest::newRow(qPrintable(QString("n = %1").arg(n))) << n << table[n - 2];
        // From 32 runs on, the expected values are the two-sided 95 % quantile rounded to 0.01: 31
        // degrees give 2.04, 35 and 37 give 2.03, 40 give 2.02.
        QTest::newRow("n = 32, beyond the table") << 32 << 2.04;
        QTest::newRow("n = 36") << 36 << 2.03;
        QTest::newRow("n = 38") << 38 << 2.03;
        QTest::newRow("n = 41, 40 degrees") << 41 << 2.02;
        QTest::newRow("n = 61, 60 degrees") << 61 << 2.00;
        QTest::newRow("n = 121, 120 degrees") << 121 << 1.98;
        QTest::newRow("n = 1000") << 1000 << 1.96;
    }
    void studentCoefficient()
    {
        QFETCH(int, runs);
        QFETCH(double, t);
        // QCOMPARE of doubles is fuzzy only to about twelve significant digits, so studentT95 must
        // return the two-decimal values themselves, not the raw quantile.
        QCOMPARE(journal::studentT95(runs), t);
    }

    // Each row gives a mean and an error and the text mean ± error; relative %. The error keeps
    // two significant figures when its first is 1 or 2, otherwise one, and the mean is rounded to
    // the error's last place. The relative error keeps two figures and is taken from the unrounded
    // values: 0.145/20.437 ≈ 0.71 %, not 0.15/20.44 ≈ 0.73 %.
    void physicistsRounding_data()
    {
        QTest::addColumn<double>("mean");
        QTest::addColumn<double>("error");
        QTest::addColumn<QString>("written"); // mean ± error; relative
        QTest::newRow("one figure") << 18.44 << 0.4164 << "18.4 ± 0.4; 2.3";
        QTest::newRow("first figure 1 keeps two") << 20.437 << 0.1466 << "20.44 ± 0.15; 0.72";
        QTest::newRow("first figure 2 keeps two") << 20.437 << 0.27 << "20.44 ± 0.27; 1.3";
        QTest::newRow("first figure 3 keeps one") << 20.437 << 0.34 << "20.4 ± 0.3; 1.7";
        // 0.296 starts with 2, but at two figures it becomes 0.30, whose first figure is 3, so
        // only one figure, 0.3, is kept.
        QTest::newRow("rounding up into two figures") << 20.437 << 0.296 << "20.4 ± 0.3; 1.4";
        // 0.0996 starts with 9 and rounds to 0.1, whose first figure is 1. So two figures, 0.10,
        // are kept, and the mean keeps two decimals, 20.44.
        QTest::newRow("rounding up into a new place") << 20.437 << 0.0996 << "20.44 ± 0.10; 0.49";
        QTest::newRow("error of units") << 124.6 << 5.2 << "125 ± 5; 4.2";
        // The rounding place can lie left of the point: 47 becomes 50 and 1234 becomes 1230.
        QTest::newRow("error of tens") << 1234.0 << 47.0 << "1230 ± 50; 3.8";
        // Halves go up, to 20.3 and 0.5, while the relative 0.45/20.25 ≈ 2.2 % again uses the
        // values before rounding.
        QTest::newRow("a half goes up") << 20.25 << 0.45 << "20.3 ± 0.5; 2.2";
        // 0.145 has no exact double form and is stored just below the half, yet the row expects
        // 0.15.
        QTest::newRow("0.145 to two figures") << 20.437 << 0.145 << "20.44 ± 0.15; 0.71";
    }
    void physicistsRounding()
    {
        QFETCH(double, mean);
        QFETCH(double, error);
        QFETCH(QString, written);
        const journal::RoundedResult r = journal::roundResult(mean, error);
        // fixed writes a value with the given number of decimals and decimal sign. The relative
        // part uses its own count of decimals.
        const QString shown = QString::fromStdString(journal::fixed(r.mean, r.decimals, '.') + " ± "
                                                     + journal::fixed(r.error, r.decimals, '.') + "; "
                                                     + journal::fixed(r.relativePercent, r.relativeDecimals, '.'));
        QCOMPARE(shown, written);
    }

    // Equal runs give a deviation of exactly 0; a small field keeps its three figures per run
    // (rounding each run to 0.1 µT would lose 1.5 % of 2.96 µT).
    void numbersAsKept()
    {
        const std::vector<journal::Row> equal(6, runAt(0.5, 20.4));
        const journal::Processing same = journal::process(equal, benchInstrument);
        // The deviation must be exactly zero, not a rounding residue, and so must the random error
        // derived from it.
        QCOMPARE(same.deviation, 0.0);
        QCOMPARE(same.randomError, 0.0);
        QCOMPARE(same.mean, *same.runs[0].field);

        std::vector<journal::Row> rows;
        for (double current : {0.05, 0.08, 0.1})
            rows.push_back(runAt(current, 2.96));
        // At 2.96 µT each run's field keeps two decimals, three significant figures, and the mean
        // over them also shows 2.96.
        const journal::Processing small = journal::process(rows, benchInstrument);
        QCOMPARE(small.runs[0].fieldDecimals, 2);
        QCOMPARE(journal::fixed(*small.runs[0].field, small.runs[0].fieldDecimals, '.'), "2.96");
        QCOMPARE(journal::fixed(small.mean, 2, '.'), "2.96");
        // A field of a hundred or more keeps no decimal.
        const journal::RunResult large = journal::processRun(runAt(0.9, 123.4), benchInstrument);
        QCOMPARE(large.fieldDecimals, 0);
        QCOMPARE(*large.field, 123.0);
    }

    // A run whose mean angle the table shows as 90 (or 0) gives no field and is named as left
    // out, however close to 90 its angles are; one shown below 90 counts.
    void rightAngleRuns_data()
    {
        // These are the third run's two angles as typed, and counted says whether that run yields
        // a field. The mean angle is judged as shown to two decimals: 89.995 shows as 90.00 and
        // 0.0045 as 0.00, both left out, while 0.005 shows as 0.01 and counts.
        QTest::addColumn<QString>("alpha1");
        QTest::addColumn<QString>("alpha2");
        QTest::addColumn<bool>("counted");
        QTest::newRow("90 and 90") << "90" << "90" << false;
        QTest::newRow("90 and 89.99, shown as 90") << "90" << "89,99" << false;
        QTest::newRow("89.99 and 89.99") << "89,99" << "89,99" << true;
        QTest::newRow("0 and 0") << "0" << "0" << false;
        QTest::newRow("0 and 0.01, shown as 0.01") << "0" << "0,01" << true;
        QTest::newRow("0 and 0.009, shown as 0") << "0" << "0,009" << false;
    }
    void rightAngleRuns()
    {
        QFETCH(QString, alpha1);
        QFETCH(QString, alpha2);
        QFETCH(bool, counted);
        journal::Journal log;
        // Two ordinary runs at 20.4 µT come first, each angle typed as the whole degrees of
        // runAt's angle, so the run under test is at index 2.
        for (double current : {0.3, 0.6}) {
            const journal::Row row = runAt(current, 20.4);
            log.add(row.reading);
            log.setAngle(log.size() - 1, 1, std::to_string(int(*row.alpha1)));
            log.setAngle(log.size() - 1, 2, std::to_string(int(*row.alpha1)));
        }
        log.add({12, 0, 10, 0.9});
        log.setAngle(2, 1, alpha1.toStdString());
        log.setAngle(2, 2, alpha2.toStdString());
        const journal::Processing p = journal::process(log.rows(), benchInstrument);
        QCOMPARE(p.runs[2].field.has_value(), counted);
        QCOMPARE(p.runs[2].leftOut(), !counted);
        QCOMPARE(p.count, counted ? 3 : 2);
        // leftOut names runs by their table number counted from 1, so index 2 appears as 3.
        QCOMPARE(p.leftOut, counted ? std::vector<int>{} : std::vector<int>{3});
    }

    // Where the runs cannot give a result (its error larger than itself), the processing says
    // why, so that the journal tells the student what to change instead of a zero error.
    void noResult_data()
    {
        // Each point is a current, plus the field that runAt turns into that run's angles.
        QTest::addColumn<QList<QPointF>>("runs"); // current, field
        QTest::addColumn<journal::Trouble>("trouble");
        QTest::newRow("a fair lab") << QList<QPointF>{{0.3, 20.4}, {0.45, 20.3}, {0.6, 20.5}} << journal::Trouble::None;
        // 0.3 µT against the coil's field at 0.9 A puts the deflection close to 90°.
        QTest::newRow("near a dip pole, close to 90°")
            << QList<QPointF>{{0.9, 0.3}, {0.95, 0.3}} << journal::Trouble::NearRightAngle;
        QTest::newRow("a tiny current, angles under a degree")
            << QList<QPointF>{{0.005, 20.4}, {0.006, 20.4}} << journal::Trouble::SmallAngles;
        // Runs at 20.4 µT and at 3 µT together scatter so widely that the error outgrows the mean.
        QTest::newRow("runs of two places mixed")
            << QList<QPointF>{{0.3, 20.4}, {0.4, 20.4}, {0.3, 3}, {0.4, 3}} << journal::Trouble::Scattered;
    }
    void noResult()
    {
        QFETCH(QList<QPointF>, runs);
        QFETCH(journal::Trouble, trouble);
        std::vector<journal::Row> rows;
        for (const QPointF& run : runs)
            rows.push_back(runAt(run.x(), run.y()));
        const journal::Processing p = journal::process(rows, benchInstrument);
        // Every row has enough runs, so the trouble, not the count, decides whether a result
        // exists.
        QVERIFY(p.enough());
        QCOMPARE(p.trouble, trouble);
        QCOMPARE(p.hasResult(), trouble == journal::Trouble::None);
        // A result exists exactly when the total error is below the mean.
        QCOMPARE(p.totalError < p.mean, trouble == journal::Trouble::None);
    }

    // Points are current and tan α. The expected slopes match the least-squares line through the
    // origin, Σxy/Σx²: {1,1},{2,3} give (1 + 6)/(1 + 4) = 7/5, and a lone point at zero current
    // makes Σx² = 0, so there is no slope.
    void lineThroughOrigin_data()
    {
        QTest::addColumn<QList<QPointF>>("points");
        QTest::addColumn<double>("slope"); // NaN: none
        QTest::newRow("on the line") << QList<QPointF>{{0.2, 0.4}, {0.5, 1.0}, {1, 2}} << 2.0;
        QTest::newRow("one point") << QList<QPointF>{{0.5, 0.6}} << 1.2;
        QTest::newRow("scattered") << QList<QPointF>{{1, 1}, {2, 3}} << 7.0 / 5.0;
        QTest::newRow("no points") << QList<QPointF>{} << std::nan("");
        QTest::newRow("only at zero current") << QList<QPointF>{{0, 1}} << std::nan("");
    }
    void lineThroughOrigin()
    {
        QFETCH(QList<QPointF>, points);
        QFETCH(double, slope);
        std::vector<journal::Point> data;
        for (const QPointF& p : points)
            data.push_back({p.x(), p.y()});
        const auto s = journal::slopeThroughOrigin(data);
        QCOMPARE(s.has_value(), !std::isnan(slope));
        if (s)
            QVERIFY(qFuzzyCompare(*s, slope));
    }

    // What is saved reads back as the same journal, in either language's style.
    void csvRoundTrip_data()
    {
        QTest::addColumn<bool>("russian");
        QTest::newRow("Russian") << true;
        QTest::newRow("English") << false;
    }
    void csvRoundTrip()
    {
        QFETCH(bool, russian);
        // The place name holds the Russian separator and quote marks to exercise quoting, and the
        // negative longitude carries a minus sign through both number styles.
        journal::Document document{{"Москва; \"центр\"", journal::Coordinates{55.7558, -37.6173}}, "13.12.2026", exampleRows()};
        // A half-degree angle, a blank α₁ and a run with no angles at all must survive the round
        // trip unchanged.
        document.rows[1].alpha2 = 42.5;
        document.rows[3].alpha1.reset();
        document.rows.push_back({{12, 20, 0, 0.6}, std::nullopt, std::nullopt});
        const std::string text = journal::writeCsv(document, exampleInstrument(),
                                                   russian ? journal::russianCsv : journal::englishCsv,
                                                   russian ? russianLabels : englishLabels);
        const QString lines = QString::fromStdString(text);
        // Russian style uses semicolons, decimal commas and CR LF line ends. The current is
        // written to three decimals, the mean angle to two and the field to one, as in run 3:
        // 41.89·0.5 / tan 48.5° ≈ 18.5.
        if (russian) {
            QVERIFY2(lines.contains("\r\n3;6;2;10;0,500;48;49;48,50;18,5\r\n"), qPrintable(lines));
            QVERIFY2(lines.contains("\r\n№;ε, В;r, Ом;"), qPrintable(lines));
        } else {
            QVERIFY2(lines.contains("\r\n3,6,2,10,0.500,48,49,48.50,18.5\r\n"), qPrintable(lines));
            QVERIFY2(lines.contains("\r\nNo.,\"ε, V\",\"r, Ω\","), qPrintable(lines));
        }
        // After the byte-order mark comes the place line. The place name is quoted as a whole with
        // its inner quotes doubled, then come the two coordinates in the style's number format.
        const std::string start = std::string("\xEF\xBB\xBF")
                                  + (russian ? "Место;\"Москва; \"\"центр\"\"\";55,7558;-37,6173\r\n"
                                             : "Place,\"Москва; \"\"центр\"\"\",55.7558,-37.6173\r\n");
        QVERIFY2(text.rfind(start, 0) == 0, "a byte-order mark, then the place and its coordinates");
        // readCsv is given no style, so it must tell the separator and decimal sign from the text
        // itself.
        const journal::CsvRead read = journal::readCsv(text);
        QVERIFY2(read.document, qPrintable(QString("error %1 on line %2").arg(int(read.error.kind)).arg(read.error.line)));
        QCOMPARE(read.document->place, document.place);
        QCOMPARE(read.document->date, document.date);
        QCOMPARE(read.document->rows.size(), document.rows.size());
        // Whole-document equality also covers the coordinates, the blank angles and every reading.
        QVERIFY(*read.document == document);
    }

    // A file that is not a journal, or is damaged, is refused with the line at fault.
    void damagedFiles_data()
    {
        // line is the 1-based line at fault, or 0 when the content is not text at all. run is the
        // run's number in the table, or 0.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<journal::CsvError::Kind>("kind");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("run"); // 0: not a run's line
        using K = journal::CsvError::Kind;
        const QByteArray head = "Место;Москва\nДата;13.12.2026\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n";
        QTest::newRow("empty") << QByteArray() << K::NotJournal << 1 << 0;
        // Binary content is refused before any line is judged, so line is 0.
        QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) << K::NotText << 0 << 0;
        QTest::newRow("Windows-1251, no journal") << QByteArray("\xcc\xee\xf1\xea\xe2\xe0;1\n") << K::NotJournal << 2 << 0;
        QTest::newRow("other table") << QByteArray("a;b\n1;2\n3;4\n") << K::NotJournal << 3 << 0;
        QTest::newRow("no date line") << QByteArray(head).replace("Дата;13.12.2026\n", "") << K::NotJournal << 3 << 0;
        // The place line takes a name alone or a name with two coordinates. One extra field is
        // refused, as is a latitude of 95.
        QTest::newRow("place line with one extra field") << QByteArray(head).replace("Москва", "Москва;1") << K::NotJournal << 1 << 0;
        QTest::newRow("place's latitude beyond the pole")
            << QByteArray(head).replace("Москва", "Москва;95;37") << K::NotJournal << 1 << 0;
        QTest::newRow("date line with two values") << QByteArray(head).replace("13.12.2026", "13.12.2026;1") << K::NotJournal << 2 << 0;
        // Damage in a run's line reports that line, 4 for the first run after the three header
        // lines, along with the run's number.
        QTest::newRow("row cut short") << head + "1;6;2;18;0,300;34\n" << K::FieldCount << 4 << 1;
        QTest::newRow("row with a tenth value") << head + "1;6;2;18;0,300;34;35;;;7\n" << K::FieldCount << 4 << 1;
        // An unclosed quote swallows the rest of the line and is reported as a wrong field count.
        QTest::newRow("unclosed quote") << head + "1;6;2;\"18;0,300;34;35;;\n" << K::FieldCount << 4 << 1;
        QTest::newRow("current in words") << head + "1;6;2;18;много;34;35;;\n" << K::BadNumber << 4 << 1;
        QTest::newRow("negative resistance") << head + "1;6;-2;18;0,300;34;35;;\n" << K::BadNumber << 4 << 1;
        // A Russian file's numbers must use the comma: a point in the current is a bad number, and
        // in an angle a bad angle.
        QTest::newRow("point in a Russian file") << head + "1;6;2;18;0.300;34;35;;\n" << K::BadNumber << 4 << 1;
        QTest::newRow("angle beyond the dial") << head + "1;6;2;18;0,300;34;135;;\n" << K::BadAngle << 4 << 1;
        QTest::newRow("angle with a point") << head + "1;6;2;18;0,300;34.5;35;;\n" << K::BadAngle << 4 << 1;
        QTest::newRow("third run damaged")
            << head + "1;6;2;18;0,300;34;35;;\n2;6;2;13;0,400;41;42;;\n3;6;2;13;0,400;41;сорок;;\n" << K::BadAngle << 6 << 3;
    }
    void damagedFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(journal::CsvError::Kind, kind);
        QFETCH(int, line);
        QFETCH(int, run);
        const journal::CsvRead read = journal::readCsv(std::string_view(content.constData(), std::size_t(content.size())));
        QVERIFY(!read.document);
        QCOMPARE(read.error.kind, kind);
        QCOMPARE(read.error.line, line);
        QCOMPARE(read.error.run, run);
    }

    // The journal as a spreadsheet saves it again, and as earlier versions wrote it, reads back.
    void spreadsheetFiles_data()
    {
        // Each row gives the bytes as another writer left them and what readCsv must find: the
        // place name, whether coordinates came with it, the number of runs, and the first run's
        // current and α₁.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("place");
        QTest::addColumn<bool>("coordinates");
        QTest::addColumn<int>("runs");
        QTest::addColumn<double>("current"); // the first run's
        QTest::addColumn<double>("alpha1");  // the first run's
        const QByteArray bom = "\xEF\xBB\xBF";
        const QByteArray heading = "№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл";
        // This is the file as this program writes it, before the byte-order mark is added.
        const QByteArray written = "Место;Мурманск;68,9585;33,0827\r\nДата;14.12.2026\r\n" + heading
                                   + "\r\n1;8;10;25;0,229;21,5;21,5;21,50;20,4\r\n2;8;10;40;0,160;15,5;15;15,25;20,6\r\n";
        QTest::newRow("as written") << bom + written << "Мурманск" << true << 2 << 0.229 << 21.5;
        QTest::newRow("no byte-order mark, Unix line ends")
            << QByteArray(written).replace("\r\n", "\n") << "Мурманск" << true << 2 << 0.229 << 21.5;
        // Trailing empty lines, even one made of bare separators, add no run.
        QTest::newRow("blank lines at the end") << bom + written + "\r\n;;;;;;;;\r\n\r\n" << "Мурманск" << true << 2 << 0.229 << 21.5;
        // Padding to nine fields on the place and date lines is accepted, and the place then gets
        // no coordinates.
        QTest::newRow("every line padded to nine fields")
            << "Место;Лаборатория;;;;;;;\nДата;14.12.2026;;;;;;;\n" + heading + "\n1;8;10;25;0,229;21,5;;;\n"
            << "Лаборатория" << false << 1 << 0.229 << 21.5;
        QTest::newRow("a trailing empty field on every line")
            << QByteArray(written).replace("\r\n", ";\r\n") << "Мурманск" << true << 2 << 0.229 << 21.5;
        QTest::newRow("every field quoted")
            << QByteArray("\"Место\";\"Мурманск\";\"68,9585\";\"33,0827\"\n\"Дата\";\"14.12.2026\"\n") + heading
                   + "\n\"1\";\"8\";\"10\";\"25\";\"0,229\";\"21,5\";\"21,5\";\"\";\"\"\n"
            << "Мурманск" << true << 1 << 0.229 << 21.5;
        // Values not padded to the program's own decimals still read: 0,3 for 0,300 and 21,5 for
        // 21,50.
        QTest::newRow("numbers in the spreadsheet's general format")
            << "Место;Лаборатория\nДата;14.12.2026\n" + heading + "\n1;8;10;25;0,3;21,5;21,5;21,5;20,36\n"
            << "Лаборатория" << false << 1 << 0.3 << 21.5;
        // A Russian spreadsheet's CSV: Windows-1251, its signs without Greek («?»).
        QTest::newRow("Windows-1251")
            << QByteArray("\xcc\xe5\xf1\xf2\xee;\xcc\xee\xf1\xea\xe2\xe0;55,7558;37,6173\r\n\xc4\xe0\xf2\xe0;14.12.2026\r\n"
                          "\xb9;?, \xc2;r, \xce\xec;R, \xce\xec;I, \xc0;?1, \xb0;?2, \xb0;?\xf1\xf0, \xb0;B\xe3, \xec\xea\xd2\xeb\r\n"
                          "1;8;10;25;0,229;21,5;21,5;21,50;20,4\r\n")
            << "Москва" << true << 1 << 0.229 << 21.5;
        // The angle headings here are bare a1, a2, a and B, and the date is in another form, yet
        // the file reads and the date is kept as text.
        QTest::newRow("English, quoted headings")
            << QByteArray("Place,Berlin\r\nDate,2026-12-13\r\nNo.,\"ε, V\",\"r, Ω\",\"R, Ω\",\"I, A\",a1,a2,a,B\r\n"
                          "1,6,2,18,0.300,34,35,,\r\n\r\n\r\n")
            << "Berlin" << false << 1 << 0.3 << 34.0;
        // Runs whose mean angle and field cells are blank are read, taking their values from the
        // readings alone.
        QTest::newRow("an earlier version's file")
            << bom + "Место;Установка по умолчанию (Bг = 20,4 мкТл)\r\nДата;13.12.2026\r\n" + heading
                   + "\r\n1;8;2;10;0,667;48;49;;\r\n"
            << "Установка по умолчанию (Bг = 20,4 мкТл)" << false << 1 << 0.667 << 48.0;
    }
    void spreadsheetFiles()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, place);
        QFETCH(bool, coordinates);
        QFETCH(int, runs);
        QFETCH(double, current);
        QFETCH(double, alpha1);
        const journal::CsvRead read = journal::readCsv(std::string_view(content.constData(), std::size_t(content.size())));
        // On failure the message shows the error kind and line.
        QVERIFY2(read.document, qPrintable(QString("error %1 on line %2").arg(int(read.error.kind)).arg(read.error.line)));
        QCOMPARE(QString::fromStdString(read.document->place.name), place);
        QCOMPARE(read.document->place.coordinates.has_value(), coordinates);
        QCOMPARE(int(read.document->rows.size()), runs);
        QCOMPARE(read.document->rows[0].reading.current, current);
        // value_or(0) makes a missing α₁ compare as 0.
        QCOMPARE(read.document->rows[0].alpha1.value_or(0), alpha1);
    }

    // A file of more runs than a lab takes, or larger than a journal's file, is refused whole.
    void largeFiles_data()
    {
        // 1000 runs is the most accepted, and 1001 is refused. A single run followed by 2^20
        // spaces crosses the 1 MiB size limit.
        QTest::addColumn<int>("runs");
        QTest::addColumn<int>("padding"); // spaces after the last run, bytes
        QTest::addColumn<bool>("read");
        QTest::newRow("1000 runs") << 1000 << 0 << true;
        QTest::newRow("1001 runs") << 1001 << 0 << false;
        QTest::newRow("one run, over 1 MiB") << 1 << (1 << 20) << false;
    }
    void largeFiles()
    {
        QFETCH(int, runs);
        QFETCH(int, padding);
        QFETCH(bool, read);
        std::string text = "Место;Лаборатория\nДата;14.12.2026\n№;ε, В;r, Ом;R, Ом;I, А;α₁, °;α₂, °;α_ср, °;Bг, мкТл\n";
        for (int i = 1; i <= runs; ++i)
            text += std::to_string(i) + ";8;10;25;0,229;21,5;21,5;21,50;20,4\n";
        // The spaces come after the last line, so only the size can refuse the file.
        text += std::string(std::size_t(padding), ' ');
        const journal::CsvRead result = journal::readCsv(text);
        QCOMPARE(result.document.has_value(), read);
        if (read)
            QCOMPARE(int(result.document->rows.size()), runs);
        else
            QCOMPARE(result.error.kind, journal::CsvError::Kind::TooLarge);
    }

    // The draft of unsaved runs gives back the time and the journal exactly; anything else in
    // its place is no draft.
    void drafts()
    {
        // The draft holds a document with one blank angle, written in the Russian style.
        journal::Document document{{"Мурманск", journal::Coordinates{68.9585, 33.0827}}, "14.12.2026", exampleRows()};
        document.rows[2].alpha2.reset();
        const std::string csv = journal::writeCsv(document, exampleInstrument(), journal::russianCsv, russianLabels);
        // draftText puts the change time before the CSV. readDraft must give back both: the time
        // as a 64-bit count and a document equal to the original.
        const auto draft = journal::readDraft(journal::draftText(1797000000, csv));
        QVERIFY(draft);
        QCOMPARE(draft->changedAt, std::int64_t(1797000000));
        QVERIFY(draft->document == document);
        // Empty text, a CSV without the time line, a time with letters, and a time too long for
        // the 64-bit range are all refused.
        QVERIFY(!journal::readDraft(""));
        QVERIFY(!journal::readDraft(csv));
        QVERIFY(!journal::readDraft("12x\n" + csv));
        // Twenty digits exceed the largest signed 64-bit integer, which has nineteen, so reading
        // the time must refuse it, not wrap it.
        QVERIFY(!journal::readDraft("99999999999999999999\n" + csv));
    }
};

// The tests run under a QCoreApplication with no window, and the moc include builds the Q_OBJECT
// class declared in this file.
QTEST_GUILESS_MAIN(TestJournal)
#include "tst_journal.moc"
