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

const forms::Color grey = forms::rgb(224, 224, 224);
const forms::Color wire = forms::rgb(128, 128, 128);
const forms::Color yellow = forms::rgb(235, 253, 74);

// A bare window with a 200 × 120 surface on the bench's grey.
class Sheet : public forms::Form {
public:
    Sheet() : forms::Form(200, 120)
    {
        BackColor = grey;
        Cls();
    }
};

QColor qcolor(forms::Color c)
{
    return QColor(forms::redOf(c), forms::greenOf(c), forms::blueOf(c));
}

bool isTransparent(const QColor& c)
{
    return c.alpha() == 0;
}

// The first pixel of `image` neither transparent nor of one of the `allowed` colours, as
// "x, y is #aarrggbb"; empty when there is none.
QString strayPixel(const QImage& image, std::initializer_list<forms::Color> allowed)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (!isTransparent(c)
                && std::none_of(allowed.begin(), allowed.end(), [&](forms::Color a) { return c == qcolor(a); }))
                return QString("%1, %2 is %3").arg(x).arg(y).arg(c.name(QColor::HexArgb));
        }
    return {};
}

} // namespace

class TestFormsSurface : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    void strokesCoverWholePixels_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("halfSpan"); // pixels on each side of the centre line
        QTest::newRow("hairline") << 1 << 0;
        QTest::newRow("medium tick") << 3 << 1;
        QTest::newRow("coarse tick") << 5 << 2;
        QTest::newRow("wire") << 9 << 4;
    }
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
        QCOMPARE(sheet.CurrentX, 80.0F);
        QCOMPARE(sheet.CurrentY, 60.0F);
    }

    void autoRedrawChoosesTheLayer()
    {
        Sheet sheet;
        sheet.Line(10, 10, 60, 10, wire);
        sheet.AutoRedraw = false;
        sheet.DrawWidth = 3;
        sheet.Line(10, 30, 60, 30, yellow);
        const QImage persistent = benchtest::layer(sheet, forms::Layer::Persistent);
        const QImage screen = benchtest::layer(sheet, forms::Layer::Screen);
        QCOMPARE(benchtest::pixelAt(persistent, 30, 10), qcolor(wire));
        QVERIFY(isTransparent(benchtest::pixelAt(screen, 30, 10)));
        QCOMPARE(benchtest::pixelAt(screen, 30, 30), qcolor(yellow));
        QCOMPARE(benchtest::pixelAt(persistent, 30, 30), qcolor(grey));
        const QImage shown = benchtest::grabSurface(sheet);
        QCOMPARE(benchtest::pixelAt(shown, 30, 10), qcolor(wire));
        QCOMPARE(benchtest::pixelAt(shown, 30, 30), qcolor(yellow));
    }

    void screenLayerLiesAbovePersistent()
    {
        Sheet sheet;
        sheet.DrawWidth = 9;
        sheet.Line(10, 50, 150, 50, wire);
        sheet.AutoRedraw = false;
        sheet.FillStyle = 0;
        sheet.FillColor = yellow;
        sheet.Circle(80, 50, 3, yellow);
        const QImage shown = benchtest::grabSurface(sheet);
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
        sheet.CurrentX = 33;
        sheet.CurrentY = 44;
        sheet.AutoRedraw = autoRedraw;
        sheet.Cls();
        QCOMPARE(sheet.CurrentX, 0.0F);
        QCOMPARE(sheet.CurrentY, 0.0F);
        const QImage persistent = benchtest::layer(sheet, forms::Layer::Persistent);
        const QImage screen = benchtest::layer(sheet, forms::Layer::Screen);
        QVERIFY(isTransparent(benchtest::pixelAt(screen, 50, 40)));
        QCOMPARE(benchtest::pixelAt(persistent, 50, 10), autoRedraw ? qcolor(grey) : qcolor(wire));
        QCOMPARE(benchtest::pixelAt(benchtest::grabSurface(sheet), 50, 40), qcolor(grey));
    }

    void circlesOutlinedAndFilled_data()
    {
        QTest::addColumn<int>("fillStyle");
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
        sheet.Circle(100, 60, 40);
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        // The outline is smoothed: its pixels on the circle are dark, not exactly black.
        QVERIFY(benchtest::pixelAt(image, 100, 20).lightness() < 80);
        QVERIFY(benchtest::pixelAt(image, 140, 60).lightness() < 80);
        QCOMPARE(benchtest::pixelAt(image, 100, 60), fillStyle == 0 ? qcolor(yellow) : qcolor(grey));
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
        canvas.resize(QSize(40, 30), ratio, grey);
        canvas.circle(forms::Layer::Screen, 20.4, 14.6, radius, 1, black, true, yellow);
        const QImage drawn = canvas.image(forms::Layer::Screen);
        const QString stray = strayPixel(drawn, {black, yellow});
        QVERIFY2(stray.isEmpty(), qPrintable(stray));
        const int rim = 20 + int(radius);
        QCOMPARE(benchtest::pixelAt(drawn, 20, 15), qcolor(yellow));
        QCOMPARE(benchtest::pixelAt(drawn, rim, 15), qcolor(black));
        QCOMPARE(benchtest::pixelAt(drawn, 40 - rim, 15), qcolor(black));
        QCOMPARE(benchtest::pixelAt(drawn, 20, 15 - int(radius)), qcolor(black));
        QVERIFY(isTransparent(benchtest::pixelAt(drawn, rim + 1, 15)));
        QVERIFY(isTransparent(benchtest::pixelAt(drawn, 20, 15 + int(radius) + 1)));

        canvas.circle(forms::Layer::Screen, 20.4, 14.6, radius, 1, wire, true, wire);
        const QString trace = strayPixel(canvas.image(forms::Layer::Screen), {wire});
        QVERIFY2(trace.isEmpty(), qPrintable(trace));
    }

    void printMovesToTheNextLine()
    {
        Sheet sheet;
        sheet.ForeColor = forms::rgb(0, 0, 0);
        sheet.SurfaceFont = forms::Font{"Times New Roman", 14.25, true};
        sheet.CurrentX = 5;
        sheet.Print("1.091");
        QCOMPARE(sheet.CurrentX, 0.0F);
        QVERIFY2(sheet.CurrentY >= 18 && sheet.CurrentY <= 26, qPrintable(QString::number(sheet.CurrentY)));
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        int dark = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 60; ++x)
                dark += benchtest::pixelAt(image, x, y).lightness() < 100;
        QVERIFY2(dark > 20, "the text is drawn at the print position");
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
        sheet.peer().resizeClient(width, height);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        sheet.FillStyle = 0;
        sheet.Circle(10, 10, 0.0);
        sheet.Line(10, 10, 10, 10);
        sheet.Line(float(nan), 0, 5, 5);
        sheet.Circle(5, 5, nan);
        sheet.DrawWidth = 0;
        sheet.Line(0, 0, 1e9F, -1e9F);
        sheet.Cls();
        sheet.AutoRedraw = false;
        sheet.Cls();
        QCOMPARE(sheet.ScaleWidth(), float(width));
        QVERIFY(!benchtest::grabSurface(sheet).isNull());
    }

    void resizeKeepsWhatWasDrawn()
    {
        Sheet sheet;
        sheet.DrawWidth = 3;
        sheet.Line(10, 10, 50, 10, wire);
        sheet.peer().resizeClient(300, 200);
        const QImage image = benchtest::layer(sheet, forms::Layer::Persistent);
        QCOMPARE(benchtest::pixelAt(image, 30, 10), qcolor(wire));
        QCOMPARE(benchtest::pixelAt(image, 250, 150), qcolor(grey));
        QCOMPARE(sheet.ScaleWidth(), 300.0F);
    }
};

QTEST_MAIN(TestFormsSurface)
#include "tst_forms_surface.moc"
