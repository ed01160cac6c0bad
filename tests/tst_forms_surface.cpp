// The drawing surface: where lines, circles and text land, the persistent and screen-only
// layers, and Cls in both modes; at the screen's density (run at ratios 1 and 2).
#include "support/bench_test.h"

#include "forms/backend.h"
#include "forms/form.h"
#include "forms/qt/canvas.h"
#include "forms/runtime.h"

#include <QtTest>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>

namespace {

// Each colour is compared for equality through qcolor, which is opaque, so a probed pixel matches
// only if it is fully covered. Grey is the background every Sheet clears to; wire and yellow are
// the inks.
const forms::Color grey = forms::rgb(224, 224, 224);
const forms::Color wire = forms::rgb(128, 128, 128);
const forms::Color yellow = forms::rgb(235, 253, 74);

// A bare window with a 200 × 120 surface on the bench's grey.
class Sheet : public forms::Form {
public:
    Sheet() : forms::Form(200, 120)
    {
        // Cls after setting BackColor fills the persistent layer with grey. Every test reads grey
        // as untouched, for example persistent (30, 30) under a screen-only line.
        BackColor = grey;
        Cls();
    }
};

QColor qcolor(forms::Color c)
{
    // The result has full alpha, so a half-covered pixel never equals it. It always counts as a
    // different colour.
    return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

bool isTransparent(const QColor& c)
{
    // Alpha 0 means nothing was drawn there on a layer drawn over transparency, such as the screen
    // layer.
    return c.alpha() == 0;
}

// The first pixel of `image` neither transparent nor of one of the `allowed` colours, as
// "x, y is #aarrggbb"; empty when there is none.
QString strayPixel(const QImage& image, std::initializer_list<forms::Color> allowed)
{
    // The scan runs row by row, so the reported pixel is the first in reading order. That keeps
    // failure messages repeatable.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // A partly covered pixel has alpha between 0 and 255. It is not transparent, and it
            // equals no opaque allowed colour, so any blending shows up as stray.
            if (!isTransparent(c)
                && std::none_of(allowed.begin(), allowed.end(), [&](forms::Color a) { return c == qcolor(a); }))
                return QString("%1, %2 is %3").arg(x).arg(y).arg(c.name(QColor::HexArgb));
        }
    // The empty string is the only "all clear" result; callers test isEmpty.
    return {};
}

// The ink on a layer drawn over transparency: its coverage summed over every device pixel.
double inkOf(const QImage& image)
{
    // Each pixel adds its coverage: 1 for solid, 0.5 for half covered. The sum is therefore an
    // area in device pixels. It only means that on a layer whose untouched pixels are transparent.
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qAlpha(image.pixel(x, y)) / 255.0;
    return ink;
}

} // namespace

// Every slot builds its own Sheet or LayeredCanvas, so no drawing state carries from one test to
// the next.
class TestFormsSurface : public QObject {
    Q_OBJECT

private slots:
    // The front end must be installed before the first Sheet is built.
    void initTestCase() { benchtest::installFrontEnd(); }

    void strokesCoverWholePixels_data()
    {
        QTest::addColumn<int>("width");
        // halfSpan is (width − 1) / 2; a 5-pixel stroke, for example, is centre ± 2.
        QTest::addColumn<int>("halfSpan"); // pixels on each side of the centre line
        QTest::newRow("hairline") << 1 << 0;
        QTest::newRow("medium tick") << 3 << 1;
        QTest::newRow("coarse tick") << 5 << 2;
        QTest::newRow("wire") << 9 << 4;
    }
    // A vertical and a horizontal line are probed across their width. Exactly `width` pixels must
    // be solid wire and the next pixel out grey. For width 9 that is x 96..104 wire, with 95 and
    // 105 grey.
    void strokesCoverWholePixels()
    {
        QFETCH(int, width);
        QFETCH(int, halfSpan);
        Sheet sheet;
        sheet.DrawWidth = std::int16_t(width);
        sheet.Line(100, 20, 100, 100, wire);
        sheet.Line(20, 60, 80, 60, wire);
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        for (int d = -halfSpan; d <= halfSpan; ++d) {
            QCOMPARE(benchtest::pixelAt(image, 100 + d, 50), qcolor(wire));
            QCOMPARE(benchtest::pixelAt(image, 50, 60 + d), qcolor(wire));
        }
        QCOMPARE(benchtest::pixelAt(image, 100 + halfSpan + 1, 50), qcolor(grey));
        QCOMPARE(benchtest::pixelAt(image, 100 - halfSpan - 1, 50), qcolor(grey));
        QCOMPARE(benchtest::pixelAt(image, 50, 60 + halfSpan + 1), qcolor(grey));
        // Line leaves the current point at the end of the last segment drawn, (80, 60).
        QCOMPARE(sheet.CurrentX, 80.0F);
        QCOMPARE(sheet.CurrentY, 60.0F);
    }

    void autoRedrawChoosesTheLayer()
    {
        Sheet sheet;
        sheet.Line(10, 10, 60, 10, wire);
        // From here on drawing goes to the screen layer only.
        sheet.AutoRedraw = false;
        sheet.DrawWidth = 3;
        sheet.Line(10, 30, 60, 30, yellow);
        const QImage persistent = benchtest::layer(sheet, forms::Layer::Persistent);
        const QImage screen = benchtest::layer(sheet, forms::Layer::Screen);
        QCOMPARE(benchtest::pixelAt(persistent, 30, 10), qcolor(wire));
        QVERIFY(isTransparent(benchtest::pixelAt(screen, 30, 10)));
        QCOMPARE(benchtest::pixelAt(screen, 30, 30), qcolor(yellow));
        // The screen-only yellow line leaves the persistent layer grey beneath it.
        QCOMPARE(benchtest::pixelAt(persistent, 30, 30), qcolor(grey));
        // The grabbed surface composites both layers, so both lines are visible.
        const QImage shown = benchtest::grabSurface(sheet);
        QCOMPARE(benchtest::pixelAt(shown, 30, 10), qcolor(wire));
        QCOMPARE(benchtest::pixelAt(shown, 30, 30), qcolor(yellow));
    }

    void screenLayerLiesAbovePersistent()
    {
        Sheet sheet;
        // The wire spans y 46..54, so the radius-3 disc at (80, 50) lies wholly on it.
        sheet.DrawWidth = 9;
        sheet.Line(10, 50, 150, 50, wire);
        sheet.AutoRedraw = false;
        sheet.FillStyle = 0;
        sheet.FillColor = yellow;
        sheet.Circle(80, 50, 3, yellow);
        const QImage shown = benchtest::grabSurface(sheet);
        // Yellow at the centre shows that the screen layer is composited above the persistent one.
        // At x 90, 10 pixels from the centre, the wire shows through.
        QCOMPARE(benchtest::pixelAt(shown, 80, 50), qcolor(yellow));
        QCOMPARE(benchtest::pixelAt(shown, 90, 50), qcolor(wire));
    }

    void clsInBothModes_data()
    {
        QTest::addColumn<bool>("autoRedraw");
        QTest::newRow("persistent: clears both layers") << true;
        QTest::newRow("screen only: keeps the persistent layer") << false;
    }
    void clsInBothModes()
    {
        QFETCH(bool, autoRedraw);
        Sheet sheet;
        sheet.DrawWidth = 5;
        sheet.Line(10, 10, 100, 10, wire);
        sheet.AutoRedraw = false;
        sheet.Line(10, 40, 100, 40, yellow);
        // A non-zero current point lets the test see that Cls resets it.
        sheet.CurrentX = 33;
        sheet.CurrentY = 44;
        // Only the mode at the time of Cls decides what it clears; both lines were drawn before
        // this.
        sheet.AutoRedraw = autoRedraw;
        sheet.Cls();
        QCOMPARE(sheet.CurrentX, 0.0F);
        QCOMPARE(sheet.CurrentY, 0.0F);
        const QImage persistent = benchtest::layer(sheet, forms::Layer::Persistent);
        const QImage screen = benchtest::layer(sheet, forms::Layer::Screen);
        // In both modes the screen layer is cleared.
        QVERIFY(isTransparent(benchtest::pixelAt(screen, 50, 40)));
        // The persistent layer is cleared only in AutoRedraw mode.
        QCOMPARE(benchtest::pixelAt(persistent, 50, 10), autoRedraw ? qcolor(grey) : qcolor(wire));
        // With the screen line gone, the composite at the yellow line's place is grey in both
        // modes.
        QCOMPARE(benchtest::pixelAt(benchtest::grabSurface(sheet), 50, 40), qcolor(grey));
    }

    // Cls leaves nothing of what was drawn, wherever it lay: after drawing on the layer, after
    // clearing to another colour, after a resize that scaled the old picture.
    void clsLeavesNothingBehind_data()
    {
        QTest::addColumn<QString>("before");
        // An empty string means Cls directly after drawing.
        QTest::newRow("drawn, then cleared") << "";
        QTest::newRow("cleared to another colour") << "colour";
        QTest::newRow("resized") << "resize";
    }
    void clsLeavesNothingBehind()
    {
        QFETCH(QString, before);
        Sheet sheet;
        sheet.DrawWidth = 5;
        // These shapes cover the whole surface: a corner-to-corner diagonal, a short segment, a
        // circle running off the top and right edges, and text. Together they leave edge and
        // smoothed pixels everywhere.
        sheet.Line(0, 0, 199, 119, wire);
        sheet.Line(31, 64, 33, 64, yellow);
        sheet.FillStyle = 0;
        sheet.Circle(190, 10, 30, wire);
        sheet.Print("1.091");
        // Clearing to yellow first checks that the later grey Cls replaces every yellow pixel,
        // including any left at shape edges.
        if (before == "colour") {
            sheet.BackColor = yellow;
            sheet.Cls();
            sheet.BackColor = grey;
        } else if (before == "resize") {
            // The resize to 150 × 90 exercises Cls on a layer whose old picture was scaled.
            sheet.peer().resizeClient(150, 90);
        }
        sheet.Cls();
        // Only grey may remain. A blended edge pixel or a pixel left over from the old colour or
        // size would be reported with its place and colour.
        const QString stray = strayPixel(benchtest::layer(sheet, forms::Layer::Persistent), {grey});
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
        QVERIFY(strayPixel(benchtest::grabSurface(sheet), {grey}).isEmpty());
    }

    void circlesOutlinedAndFilled_data()
    {
        QTest::addColumn<int>("fillStyle");
        // FillStyle 0 fills with FillColor; 1 leaves the inside as it was.
        QTest::newRow("solid") << 0;
        QTest::newRow("transparent") << 1;
    }
    void circlesOutlinedAndFilled()
    {
        QFETCH(int, fillStyle);
        Sheet sheet;
        sheet.FillStyle = std::int16_t(fillStyle);
        sheet.FillColor = yellow;
        sheet.ForeColor = forms::rgb(0, 0, 0);
        // With no colour given, the outline takes ForeColor, which is black here.
        sheet.Circle(100, 60, 40);
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        // The outline is smoothed: its pixels on the circle are dark, not exactly black.
        QVERIFY(benchtest::pixelAt(image, 100, 20).lightness() < 80);
        QVERIFY(benchtest::pixelAt(image, 140, 60).lightness() < 80);
        // The centre is the fill only in solid mode; in transparent mode the grey background
        // shows.
        QCOMPARE(benchtest::pixelAt(image, 100, 60), fillStyle == 0 ? qcolor(yellow) : qcolor(grey));
        // (100, 15) is 5 pixels outside the top of the radius-40 circle.
        QCOMPARE(benchtest::pixelAt(image, 100, 15), qcolor(grey));
    }

    // The small discs (the charges) are crisp at any density: every pixel is the outline, the
    // fill or untouched; the middle is the fill, the rim the outline, one pixel further out is
    // untouched; and the same circle drawn over in the wire's colour leaves no trace of it.
    void smallCirclesAreCrispAndLeaveNoTrace_data()
    {
        QTest::addColumn<double>("ratio");
        QTest::addColumn<double>("radius");
        QTest::newRow("ratio 1, radius 3") << 1.0 << 3.0;
        // Fractional ratios such as 1.25 and 1.5 put logical pixel edges inside device pixels.
        QTest::newRow("ratio 1.25, radius 3") << 1.25 << 3.0;
        QTest::newRow("ratio 1.5, radius 2") << 1.5 << 2.0;
        QTest::newRow("ratio 2, radius 3") << 2.0 << 3.0;
        QTest::newRow("ratio 2, radius 4") << 2.0 << 4.0;
    }
    void smallCirclesAreCrispAndLeaveNoTrace()
    {
        QFETCH(double, ratio);
        QFETCH(double, radius);
        const forms::Color black = forms::rgb(0, 0, 0);
        forms::qt::LayeredCanvas canvas;
        // The canvas is driven directly at the given density, on a grey background.
        canvas.resize(QSize(40, 30), ratio, grey);
        // The centre (20.4, 14.6) lies off the pixel grid. The probes below expect the disc
        // centred on pixel (20, 15).
        canvas.circle(forms::Layer::Screen, 20.4, 14.6, radius, 1, black, true, yellow);
        const QImage drawn = canvas.image(forms::Layer::Screen);
        // Only black, yellow or transparent may appear, so no pixel at any ratio may be partly
        // covered.
        const QString stray = strayPixel(drawn, {black, yellow});
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
        // For radius 3 the rim is at x 23 and 17 and at y 12. The pixels at x 24 and y 19 must be
        // empty.
        const int rim = 20 + int(radius);
        QCOMPARE(benchtest::pixelAt(drawn, 20, 15), qcolor(yellow));
        QCOMPARE(benchtest::pixelAt(drawn, rim, 15), qcolor(black));
        QCOMPARE(benchtest::pixelAt(drawn, 40 - rim, 15), qcolor(black));
        QCOMPARE(benchtest::pixelAt(drawn, 20, 15 - int(radius)), qcolor(black));
        QVERIFY(isTransparent(benchtest::pixelAt(drawn, rim + 1, 15)));
        QVERIFY(isTransparent(benchtest::pixelAt(drawn, 20, 15 + int(radius) + 1)));

        // Redrawing the same circle in wire must cover every pixel it touched before. Any black,
        // yellow or blended pixel left is reported as a trace.
        canvas.circle(forms::Layer::Screen, 20.4, 14.6, radius, 1, wire, true, wire);
        const QString trace = strayPixel(canvas.image(forms::Layer::Screen), {wire});
        QVERIFY2(trace.isEmpty(), qPrintable(trace));
    }

    // Smoothed strokes and circles hold the ink of their true shapes: a segment with round
    // ends is a rectangle and a disc, a ring its width times its length, a filled circle the
    // disc to the outer edge of its outline (areas in device pixels).
    void smoothedShapesHoldTheirInk_data()
    {
        QTest::addColumn<double>("ratio");
        // A null segment selects the circle branch below.
        QTest::addColumn<QLineF>("segment"); // null: the circle below instead
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("radius");
        QTest::addColumn<bool>("filled");
        QTest::addColumn<double>("area");
        const double pi = 3.14159265358979;
        // A round-ended stroke is a rectangle plus two half discs, which together make one disc of
        // the stroke's width. For example, 40 × 3 + π·9/4 ≈ 127.07.
        const auto stroke = [&](double length, double width) { return length * width + pi * width * width / 4; };
        QTest::newRow("3 px at 30°") << 1.0 << QLineF(20, 20, 20 + 40 * std::cos(pi / 6), 20 + 40 * std::sin(pi / 6))
                                     << 3 << 0.0 << false << stroke(40, 3);
        QTest::newRow("5 px at 45°") << 1.0 << QLineF(15.3, 12.8, 55.3, 52.8) << 5 << 0.0 << false
                                     << stroke(40 * std::sqrt(2.0), 5);
        QTest::newRow("9 px, steep") << 1.0 << QLineF(30, 5, 36, 55) << 9 << 0.0 << false
                                     << stroke(std::hypot(6.0, 50.0), 9);
        // A zero-length segment is just the disc: π·2.5² ≈ 19.63.
        QTest::newRow("a dot 5 px across") << 1.0 << QLineF(30, 30, 30, 30) << 5 << 0.0 << false << pi * 2.5 * 2.5;
        // At ratio 2 every logical area covers four device pixels; at ratio 1.5 it covers 2.25.
        QTest::newRow("1 px at 60°, ratio 2")
            << 2.0 << QLineF(20, 10, 20 + 30 * std::cos(pi / 3), 10 + 30 * std::sin(pi / 3)) << 1 << 0.0 << false
            << 4 * stroke(30, 1);
        QTest::newRow("3 px at 120°, ratio 1.5")
            << 1.5 << QLineF(50, 10, 50 + 30 * std::cos(2 * pi / 3), 10 + 30 * std::sin(2 * pi / 3)) << 3 << 0.0
            << false << 2.25 * stroke(30, 3);
        // A ring of width 3 on radius 24 holds 2π·24·3 ≈ 452.4.
        QTest::newRow("ring 3 px") << 1.0 << QLineF() << 3 << 24.0 << false << 2 * pi * 24 * 3;
        // A filled circle reaches half the outline width past its radius: 4·π·24.5² ≈ 7543 device
        // pixels.
        QTest::newRow("filled circle, ratio 2") << 2.0 << QLineF() << 1 << 24.0 << true << 4 * pi * 24.5 * 24.5;
    }
    void smoothedShapesHoldTheirInk()
    {
        QFETCH(double, ratio);
        QFETCH(QLineF, segment);
        QFETCH(int, width);
        QFETCH(double, radius);
        QFETCH(bool, filled);
        QFETCH(double, area);
        const forms::Color black = forms::rgb(0, 0, 0);
        forms::qt::LayeredCanvas canvas;
        canvas.resize(QSize(70, 70), ratio, grey);
        // QLineF::isNull is also true for the dot, whose two ends coincide. The radius test keeps
        // the dot on the line branch.
        if (segment.isNull() && radius > 0)
            canvas.circle(forms::Layer::Screen, 35.2, 34.7, radius, width, black, filled, black);
        else
            canvas.line(forms::Layer::Screen, segment.x1(), segment.y1(), segment.x2(), segment.y2(), width, black);
        const double ink = inkOf(canvas.image(forms::Layer::Screen));
        // The ink must be within 1% of the true area.
        QVERIFY2(std::abs(ink - area) <= 0.01 * area, qPrintable(QString("ink %1, area %2").arg(ink).arg(area)));
    }

    // A line one device pixel wide puts one pixel of ink in each column (each row, if steep),
    // shared between the pixels nearest the line in the measure of their distance from it.
    void hairlinesShareOnePixelOfInk_data()
    {
        QTest::addColumn<QLineF>("segment");
        QTest::newRow("shallow, down") << QLineF(5.3, 10.2, 75.3, 31.9);
        QTest::newRow("shallow, up") << QLineF(75, 12.5, 5, 40);
        QTest::newRow("steep") << QLineF(20.6, 5, 48.1, 75);
        QTest::newRow("diagonal") << QLineF(10, 10, 60, 60);
        QTest::newRow("level, between two rows") << QLineF(5, 20.5, 75, 20.5);
    }
    void hairlinesShareOnePixelOfInk()
    {
        QFETCH(QLineF, segment);
        forms::qt::LayeredCanvas canvas;
        canvas.resize(QSize(80, 80), 1, grey);
        canvas.line(forms::Layer::Screen, segment.x1(), segment.y1(), segment.x2(), segment.y2(), 1, forms::rgb(0, 0, 0));
        const QImage image = canvas.image(forms::Layer::Screen);
        // A steep line is measured with x and y swapped, so `along` always advances at most one
        // pixel across per step.
        const bool steep = std::abs(segment.dy()) > std::abs(segment.dx());
        const QLineF along = steep ? QLineF(segment.y1(), segment.x1(), segment.y2(), segment.x2()) : segment;
        // Two pixels at each end are skipped, where the round caps add ink beyond one pixel per
        // step.
        const double first = std::min(along.x1(), along.x2()) + 2;
        const double last = std::max(along.x1(), along.x2()) - 2;
        for (int step = int(std::ceil(first)); step <= int(last); ++step) {
            double ink = 0;
            double moment = 0;
            for (int across = 0; across < 80; ++across) {
                // In the steep case `step` is the row and `across` the column.
                const double a = qAlpha(steep ? image.pixel(across, step) : image.pixel(step, across)) / 255.0;
                ink += a;
                moment += a * across;
            }
            // This is the line's exact position at this step. Integer coordinates are treated as
            // pixel centres: a level line at 20.5 must split its ink evenly between rows 20 and
            // 21.
            const double centre = along.y1() + (step - along.x1()) * along.dy() / along.dx();
            QVERIFY2(std::abs(ink - 1) <= 0.01, qPrintable(QString("ink %1 at %2").arg(ink).arg(step)));
            // The ink-weighted mean position must sit on the line to within a hundredth of a
            // pixel.
            QVERIFY2(std::abs(moment / ink - centre) <= 0.01,
                     qPrintable(QString("ink centred on %1, the line at %2").arg(moment / ink).arg(centre)));
        }
    }

    // A partly covered pixel mixes the colour into what lies beneath in the measure it is
    // covered, each channel alike; a shape reaching beyond the layer is cut at its edge.
    void smoothedEdgesMixColours()
    {
        const forms::Color black = forms::rgb(0, 0, 0);
        forms::qt::LayeredCanvas canvas;
        canvas.resize(QSize(40, 30), 1, grey);
        // The persistent layer is cleared to yellow, so partial coverage shows as a blend of wire
        // and yellow.
        canvas.clear(forms::Layer::Persistent, yellow);
        // The line band spans y 9.75..10.75. That covers row 10 (9.5..10.5) by 0.75 and row 11 by
        // 0.25. Its ends lie beyond both edges of the 40-pixel layer.
        canvas.line(forms::Layer::Persistent, -20, 10.25, 60, 10.25, 1, wire);
        const QImage image = canvas.image(forms::Layer::Persistent);
        // Coverage is kept in 256 steps: each channel within one level of the exact mix.
        const auto mixes = [](const QColor& c, double part) {
            const auto near = [part](int channel, int over, int under) {
                // For example, red in row 10 is 128·0.75 + 235·0.25 = 154.75, so 154 or 155
                // passes.
                return std::abs(channel - (over * part + under * (1 - part))) <= 1;
            };
            // 128 is each channel of wire; 235, 253 and 74 are yellow's channels.
            return near(c.red(), 128, 235) && near(c.green(), 128, 253) && near(c.blue(), 128, 74);
        };
        // Columns 0 and 39 are the layer's edges, where the cut line must still mix the same way.
        for (int x : {0, 20, 39}) {
            QVERIFY2(mixes(benchtest::pixelAt(image, x, 10), 0.75), qPrintable(benchtest::pixelAt(image, x, 10).name()));
            QVERIFY2(mixes(benchtest::pixelAt(image, x, 11), 0.25), qPrintable(benchtest::pixelAt(image, x, 11).name()));
        }
        QCOMPARE(benchtest::pixelAt(image, 20, 9), qcolor(yellow));
        QCOMPARE(benchtest::pixelAt(image, 20, 12), qcolor(yellow));
        // The circle at the corner lies mostly off the layer. Its outline's outer edge is at 16.5,
        // so pixel 17 stays yellow.
        canvas.circle(forms::Layer::Persistent, 0, 0, 15, 3, black, true, black);
        QCOMPARE(benchtest::pixelAt(canvas.image(forms::Layer::Persistent), 0, 0), QColor(Qt::black));
        QCOMPARE(benchtest::pixelAt(canvas.image(forms::Layer::Persistent), 17, 0), qcolor(yellow));
    }

    void printMovesToTheNextLine()
    {
        Sheet sheet;
        sheet.ForeColor = forms::rgb(0, 0, 0);
        // The surface font sets the line height that Print advances by.
        sheet.SurfaceFont = forms::Font{"Times New Roman", 14.25, true};
        sheet.CurrentX = 5;
        // Print resets CurrentX to 0 and moves CurrentY down one line; for this font the test
        // accepts 18..26.
        sheet.Print("1.091");
        QCOMPARE(sheet.CurrentX, 0.0F);
        QVERIFY2(sheet.CurrentY >= 18 && sheet.CurrentY <= 26, qPrintable(QString::number(sheet.CurrentY)));
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        int dark = 0;
        // Pixels darker than lightness 100 in the top-left 60 × 20 area count as text.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                dark += benchtest::pixelAt(image, x, y).lightness() < 100;
        QVERIFY2(dark > 20, "the text is drawn at the print position");
        // (2, 10) lies left of the print start at x 5 and stays grey.
        QCOMPARE(benchtest::pixelAt(image, 2, 10), qcolor(grey));
    }

    void degenerateShapesDrawNothingHarmful_data()
    {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::newRow("design size") << 200.0 << 120.0;
        QTest::newRow("no area") << 0.0 << 0.0;
        QTest::newRow("one pixel") << 1.0 << 1.0;
    }
    void degenerateShapesDrawNothingHarmful()
    {
        QFETCH(double, width);
        QFETCH(double, height);
        Sheet sheet;
        // The surface is resized to each case, including no area at all.
        sheet.peer().resizeClient(width, height);
        // NaN coordinates, NaN and zero radii, huge extents, a zero width and the largest int16
        // width are all drawn. None may disturb the surface.
        const double nan = std::numeric_limits<double>::quiet_NaN();
        sheet.FillStyle = 0;
        sheet.Circle(10, 10, 0.0);
        sheet.Line(10, 10, 10, 10);
        sheet.Line(float(nan), 0, 5, 5);
        sheet.Circle(5, 5, nan);
        sheet.DrawWidth = 0;
        sheet.Line(0, 0, 1e9F, -1e9F);
        sheet.Line(-3e38F, 5, 3e38F, 6);
        sheet.Circle(10, 10, 1e7);
        sheet.DrawWidth = 32767;
        sheet.Line(5, 5, 6, 7);
        sheet.Circle(-1e30F, 3e38F, 2);
        // Cls runs in both modes on whatever the shapes above left.
        sheet.Cls();
        sheet.AutoRedraw = false;
        sheet.Cls();
        // The resize took effect, even to zero.
        QCOMPARE(sheet.ScaleWidth(), float(width));
        // The grabbed surface is a real image in every case.
        QVERIFY(!benchtest::grabSurface(sheet).isNull());
    }

    void resizeKeepsWhatWasDrawn()
    {
        Sheet sheet;
        sheet.DrawWidth = 3;
        sheet.Line(10, 10, 50, 10, wire);
        // The surface grows from 200 × 120 to 300 × 200.
        sheet.peer().resizeClient(300, 200);
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        // The line must still cover (30, 10), its logical place before the resize.
        QCOMPARE(benchtest::pixelAt(image, 30, 10), qcolor(wire));
        // The area gained by the resize is the background grey.
        QCOMPARE(benchtest::pixelAt(image, 250, 150), qcolor(grey));
        QCOMPARE(sheet.ScaleWidth(), 300.0F);
    }
};

// QTEST_MAIN creates the application object and runs the slots.
QTEST_MAIN(TestFormsSurface)
#include "tst_forms_surface.moc"
