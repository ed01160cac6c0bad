// Two windows on one screen: where the bench's frame (802 × 494 with the window manager's
// decoration) and a journal of at least 546 × 470 go on the screens students have, and the
// typeset texts' subscripts, plain text and HTML.
#include "forms/arrangement.h"
#include "forms/typeset.h"

#include <QtTest>

// QTest::addColumn and QFETCH can only carry types known to Qt's metatype system, so the
// Arrangement column of screens_data needs this declaration to compile.
Q_DECLARE_METATYPE(forms::Arrangement)

namespace {

// Sizes are in the screen's units. The journal figures are minimum sizes: they are passed to
// arrange and checked against the companion frame. The bench figures set the test's own bench
// rectangle.
constexpr double benchWidth = 802, benchHeight = 494, journalWidth = 546, journalHeight = 470;

// Edges compare strictly, so frames that only touch do not count: a bench from 0 to 802 and a
// journal starting at 802 give 802 < 802, which is false, so there is no overlap.
bool overlap(const forms::RectF& a, const forms::RectF& b)
{
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height
           && b.top < a.top + a.height;
}

// Edges may coincide, so a frame at 0, 0 that fills the screen's whole height still counts as
// inside.
bool inside(const forms::RectF& inner, const forms::RectF& outer)
{
    return inner.left >= outer.left && inner.top >= outer.top && inner.left + inner.width <= outer.left + outer.width
           && inner.top + inner.height <= outer.top + outer.height;
}

} // namespace

class TestFormsArrangement : public QObject {
    Q_OBJECT

private slots:
    // 802 + 546 = 1348 fits across 1366, 1440 and 1920 but not across 1280 or 1024, and 494 + 470
    // = 964 fits down 1024 but not down 800 or 768, which is what the first six rows expect. A
    // moved bench sits 20 from the right and 40 from the top: on 1920 that leaves 1098 to its
    // left, room for the journal; on 1366 it leaves 544, two short of 546, and 768 − 40 − 494 =
    // 234 below it.
    void screens_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<forms::Arrangement>("how");
        using A = forms::Arrangement;
        QTest::newRow("1366 × 768, the commonest laptop: beside") << 1366.0 << 768.0 << false << A::Beside;
        QTest::newRow("1440 × 900: beside") << 1440.0 << 900.0 << false << A::Beside;
        QTest::newRow("1920 × 1080: beside") << 1920.0 << 1080.0 << false << A::Beside;
        QTest::newRow("1280 × 1024: below") << 1280.0 << 1024.0 << false << A::Below;
        QTest::newRow("1280 × 800: one at a time") << 1280.0 << 800.0 << false << A::OneAtATime;
        QTest::newRow("1024 × 768: one at a time") << 1024.0 << 768.0 << false << A::OneAtATime;
        QTest::newRow("1920 × 1080, the bench moved by the student: beside it") << 1920.0 << 1080.0 << true << A::Beside;
        QTest::newRow("1366 × 768, the bench moved to the middle: one at a time") << 1366.0 << 768.0 << true
                                                                                  << A::OneAtATime;
    }
    // Together, the frames do not overlap, lie wholly on the screen and fill it beside (at full
    // height) or below (at full width); one at a time, the journal covers the screen and the
    // bench stays where it is.
    void screens()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(bool, moved);
        QFETCH(forms::Arrangement, how);
        const forms::RectF screen{0, 0, width, height};
        // Centred, as the bench starts; moved, a student dragged it to the right.
        const forms::RectF bench{moved ? width - benchWidth - 20 : (width - benchWidth) / 2,
                                 moved ? 40 : (height - benchHeight) / 2, benchWidth, benchHeight};
        // Centred on 1366 × 768, the bench starts at ((1366 − 802) / 2, (768 − 494) / 2) = (282,
        // 137). The last argument is true only for that untouched bench, and the checks below then
        // expect it at the screen's top-left corner; a moved bench must stay where it was put.
        const forms::ArrangedFrames frames = forms::arrange(screen, bench, !moved, journalWidth, journalHeight);
        QCOMPARE(frames.how, how);
        if (how == forms::Arrangement::OneAtATime) {
            QCOMPARE(frames.main, bench);
            QCOMPARE(frames.companion, screen);
            return;
        }
        QVERIFY(!overlap(frames.main, frames.companion));
        QVERIFY(inside(frames.main, screen));
        QVERIFY(inside(frames.companion, screen));
        // Whatever room arrange gives the journal, it may not be smaller than the minimum size it
        // was asked for.
        QVERIFY(frames.companion.width >= journalWidth && frames.companion.height >= journalHeight);
        if (!moved)
            QCOMPARE(frames.main, (forms::RectF{0, 0, benchWidth, benchHeight}));
        else
            QCOMPARE(frames.main, bench);
        // Beside, the journal takes the screen's whole height next to the bench; below, it takes
        // the screen's whole width under it.
        if (how == forms::Arrangement::Beside)
            QCOMPARE(frames.companion.height, height);
        else
            QCOMPARE(frames.companion.width, width);
    }

    void subscripts_data()
    {
        QTest::addColumn<QString>("marked");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("html");
        // An underscore starts a subscript that runs over the letters and digits after it; the
        // plain form drops only the underscore, and the HTML form wraps the run in sub tags.
        QTest::newRow("a heading") << "α_ср, °" << "αср, °" << "α<sub>ср</sub>, °";
        QTest::newRow("the bar stays on the line") << "B̄_г = 1" << "B̄г = 1" << "B̄<sub>г</sub> = 1";
        QTest::newRow("the square goes back on the line") << "√(ΔB_сл² + ΔB_пр²)" << "√(ΔBсл² + ΔBпр²)"
                                                          << "√(ΔB<sub>сл</sub>² + ΔB<sub>пр</sub>²)";
        QTest::newRow("a sign ends the index") << "B̄_г·√" << "B̄г·√" << "B̄<sub>г</sub>·√";
        QTest::newRow("an index of letters and a digit") << "B_гi, B_h2" << "Bгi, Bh2"
                                                         << "B<sub>гi</sub>, B<sub>h2</sub>";
        // Underscores with no letter or digit after them start no index and stay in both forms.
        QTest::newRow("blanks to write on stay underscores") << "Группа: ___" << "Группа: ___" << "Группа: ___";
        // Only the HTML form escapes < and & and turns the line break into br; the plain form
        // keeps the text as it was.
        QTest::newRow("markup and line breaks") << "a<b & c\nd" << "a<b & c\nd" << "a&lt;b &amp; c<br>d";
    }
    void subscripts()
    {
        QFETCH(QString, marked);
        QFETCH(QString, plain);
        QFETCH(QString, html);
        // QString and std::string convert through UTF-8 both ways, so the Cyrillic letters and the
        // combining bar reach both functions as multi-byte sequences.
        QCOMPARE(QString::fromStdString(forms::plainText(marked.toStdString())), plain);
        QCOMPARE(QString::fromStdString(forms::subscriptHtml(marked.toStdString())), html);
    }
};

// QTEST_MAIN makes the application object and runs each private slot; the moc include is needed
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestFormsArrangement)
#include "tst_forms_arrangement.moc"
