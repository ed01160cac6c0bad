// The tangent galvanometer as the student sees it: the compass dial with its scale ring, ticks
// and marks, the needle turned by the current, and the answers the reveal shows.
#include "support/bench_test.h"

#include "forms/form.h"
#include "forms/backend.h"
#include "window/form1.h"

#include <QLocale>
#include <QtTest>

#include <algorithm>
#include <cmath>

namespace {

constexpr double degree = 3.14159265358979 / 180;

// Shows a bench whose client area is `width` × `height` and draws the dial alone on a cleared
// surface, so that no wire of the coil's loop lies over the scale.
bool showDial(Form1& form, int width = 800, int height = 450)
{
    form.Show();
    if (form.ScaleWidth() != float(width) || form.ScaleHeight() != float(height)) {
        form.peer().resizeClient(width, height);
        if (!QTest::qWaitFor([&] { return form.ScaleWidth() == float(width) && form.ScaleHeight() == float(height); }))
            return false;
    }
    form.ScaleMode = 3;
    form.Cls();
    form.kompas();
    return true;
}

// The point at `radius` from the dial's centre on the scale bearing `bearing` (degrees from
// north, clockwise), moved `across` pixels to the side, clockwise positive.
QPointF onDial(const Form1& form, double bearing, double radius, double across = 0)
{
    const double theta = (180 - bearing) * degree;
    return {form.x_centr + radius * std::sin(theta) + across * std::cos(theta),
            form.y_centr + radius * std::cos(theta) - across * std::sin(theta)};
}

// How dark the image is at a logical point, 0 white to 1 black, interpolated between the
// pixels around it (integer coordinates are pixel centres).
double darkness(const QImage& image, QPointF p)
{
    const double ratio = image.devicePixelRatio();
    const double u = (p.x() + 0.5) * ratio - 0.5;
    const double v = (p.y() + 0.5) * ratio - 0.5;
    const int x0 = int(std::floor(u));
    const int y0 = int(std::floor(v));
    const double fx = u - x0;
    const double fy = v - y0;
    auto at = [&](int x, int y) {
        const QColor c = image.pixelColor(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
        return 1.0 - (c.red() + c.green() + c.blue()) / (3 * 255.0);
    };
    return (1 - fy) * ((1 - fx) * at(x0, y0) + fx * at(x0 + 1, y0)) + fy * ((1 - fx) * at(x0, y0 + 1) + fx * at(x0 + 1, y0 + 1));
}

// The ink on the segment from `a` to `b`: its darkness integrated along it, in pixels.
double inkAlong(const QImage& image, QPointF a, QPointF b)
{
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int steps = std::max(1, int(std::ceil(length / 0.05)));
    double ink = 0;
    for (int i = 0; i < steps; ++i)
        ink += darkness(image, a + (b - a) * ((i + 0.5) / steps));
    return ink * length / steps;
}

// The width of ink across the tick on `bearing`, in pixels, measured in the middle of the
// white ring over `halfSpan` pixels to each side.
double tickWidth(const QImage& image, const Form1& form, double bearing, double halfSpan)
{
    const double middle = (form.radius1 + form.radius2) / 2;
    return inkAlong(image, onDial(form, bearing, middle, -halfSpan), onDial(form, bearing, middle, halfSpan));
}

QRgb rgb(int r, int g, int b)
{
    return qRgb(r, g, b);
}

// The colour of the logical pixel at (x, y), opaque RGB.
QRgb colourAt(const QImage& image, QPointF p)
{
    return benchtest::pixelAt(image, p.x(), p.y()).rgb();
}

QString where(QPointF p)
{
    return QString("(%1, %2)").arg(p.x()).arg(p.y());
}

} // namespace

class TestGalvanometer : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }
    void init() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void dialGeometryFollowsTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<double>("centreX");
        QTest::addColumn<double>("centreY");
        QTest::addColumn<double>("outer");
        QTest::addColumn<double>("inner");
        QTest::newRow("design width") << 800 << 450 << 600.0 << 200.0 << 184.0 << 168.0;
        QTest::newRow("wider") << 1000 << 600 << 750.0 << 250.0 << 230.0 << 210.0;
        QTest::newRow("wider and low: laid out for 16:9 of its height") << 1000 << 300 << 400.0 << 400.0 / 3
                                                                       << 0.23 * double(float(1600.0 / 3))
                                                                       << 0.21 * double(float(1600.0 / 3));
        QTest::newRow("narrower") << 640 << 450 << 480.0 << 160.0 << 147.2 << 134.4;
    }
    void dialGeometryFollowsTheWidth()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(double, centreX);
        QFETCH(double, centreY);
        QFETCH(double, outer);
        QFETCH(double, inner);
        Form1 form;
        QVERIFY(showDial(form, width, height));
        QCOMPARE(form.x_centr, float(centreX));
        QCOMPARE(form.y_centr, float(centreY));
        QVERIFY2(std::abs(form.radius1 - outer) < 1e-9, qPrintable(QString::number(form.radius1, 'g', 17)));
        QVERIFY2(std::abs(form.radius2 - inner) < 1e-9, qPrintable(QString::number(form.radius2, 'g', 17)));

        // A white ring between the radii, each edged by a black circle, round a grey disc on
        // the grey window. Bearing 23° lies between two thin ticks.
        const QImage image = benchtest::layer(form, forms::Layer::Persistent);
        const QPointF ring = onDial(form, 23, (outer + inner) / 2);
        QCOMPARE(colourAt(image, ring), rgb(255, 255, 255));
        const QPointF disc = onDial(form, 23, inner - 6);
        QCOMPARE(colourAt(image, disc), rgb(224, 224, 224));
        const QPointF outside = onDial(form, 23, outer + 6);
        QCOMPARE(colourAt(image, outside), rgb(224, 224, 224));
        for (double edge : {outer, inner}) {
            const double ink = inkAlong(image, onDial(form, 23, edge - 1.5), onDial(form, 23, edge + 1.5));
            QVERIFY2(ink > 0.8 && ink < 1.5, qPrintable(QString("circle at radius %1: %2 px of ink").arg(edge).arg(ink)));
        }
    }

    // The inner disc is painted in the window's grey over whatever lay there; the surface
    // outside the ring is left alone.
    void discsArePaintedSolid()
    {
        Form1 form;
        form.Show();
        form.ScaleMode = 3;
        form.Cls();
        form.FillStyle = 0;
        form.FillColor = forms::rgb(0, 0, 0);
        form.Circle(600, 200, 260);
        form.kompas();
        const QImage image = benchtest::layer(form, forms::Layer::Persistent);
        QCOMPARE(colourAt(image, {600, 200}), rgb(224, 224, 224));
        QCOMPARE(colourAt(image, {500, 200}), rgb(224, 224, 224));
        const QPointF ring = onDial(form, 23, 176);
        QCOMPARE(colourAt(image, ring), rgb(255, 255, 255));
        const QPointF beyond = onDial(form, 23, 220);
        QCOMPARE(colourAt(image, beyond), rgb(0, 0, 0));
    }

    void drawingStateAfterTheDial()
    {
        Form1 form;
        form.Show();
        form.FillStyle = 0;
        form.FillColor = forms::rgb(10, 20, 30);
        form.DrawWidth = 1;
        QVERIFY(showDial(form));
        QCOMPARE(form.FillStyle, std::int16_t(1));
        QCOMPARE(form.FillColor, forms::rgb(224, 224, 224));
        QCOMPARE(form.DrawWidth, std::int16_t(1));
        QCOMPARE(form.bukvi, std::int16_t(0));
        QCOMPARE(form.alpha_max, 6.2831853);
        QVERIFY(form.alpha > form.alpha_max);
    }

    // The first tick of every pass points straight down from (600, 384) to (600, 368), and the
    // coarse one lies on top: five pixels wide, black from the outer circle to the inner one.
    void firstTickRunsAcrossTheRing()
    {
        Form1 form;
        QVERIFY(showDial(form));
        const QImage image = benchtest::layer(form, forms::Layer::Persistent);
        for (int y = 369; y <= 383; ++y)
            for (int x = 598; x <= 602; ++x)
                QVERIFY2(colourAt(image, QPointF(x, y)) == rgb(0, 0, 0), qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        // Beside it the ring is white, but next to the circles, which blur into it.
        for (int y = 371; y <= 381; ++y) {
            QCOMPARE(colourAt(image, QPointF(597, y)), rgb(255, 255, 255));
            QCOMPARE(colourAt(image, QPointF(603, y)), rgb(255, 255, 255));
        }
        QCOMPARE(colourAt(image, {600, 360}), rgb(224, 224, 224));
        QCOMPARE(colourAt(image, {600, 392}), rgb(224, 224, 224));
    }

    // The 45° mark's tick runs from (730.108, 69.892) on the outer circle to (718.794, 81.206)
    // on the inner one.
    void tickOfTheFortyFiveMark()
    {
        Form1 form;
        QVERIFY(showDial(form));
        const QImage image = benchtest::layer(form, forms::Layer::Persistent);
        const QPointF outer(730.108, 69.892);
        const QPointF inner(718.794, 81.206);
        QVERIFY2(std::hypot(onDial(form, 45, 184).x() - outer.x(), onDial(form, 45, 184).y() - outer.y()) < 1e-3,
                 qPrintable(where(onDial(form, 45, 184))));
        for (double t = 0; t <= 1.0001; t += 0.1) {
            const QPointF p = outer + (inner - outer) * t;
            QVERIFY2(darkness(image, p) > 0.9, qPrintable(where(p)));
        }
        const QPointF along = (inner - outer) / 16;
        QVERIFY(darkness(image, outer - along * 4) < 0.2);
        QVERIFY(darkness(image, inner + along * 4) < 0.2);
    }

    // Every bearing of the scale, one degree apart: a 1-pixel tick every 2°, 3 pixels every
    // 10°, 5 pixels every 45° (north, east, south, west and the diagonals, which no finer pass
    // draws), nothing on the odd degrees. Bearings one degree from a 5-pixel tick are left out:
    // that tick reaches within a pixel of them.
    void ticksOfEachPass_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("design width") << 800;
        QTest::newRow("wider") << 1000;
    }
    void ticksOfEachPass()
    {
        QFETCH(int, width);
        Form1 form;
        QVERIFY(showDial(form, width, 600));
        const QImage image = benchtest::layer(form, forms::Layer::Persistent);
        int counted[4] = {0, 0, 0, 0};
        for (int bearing = 0; bearing < 360; ++bearing) {
            if (bearing % 45 == 1 || bearing % 45 == 44)
                continue;
            const int expected = bearing % 45 == 0 ? 5 : bearing % 10 == 0 ? 3 : bearing % 2 == 0 ? 1 : 0;
            // A bare bearing is looked at within a pixel, as the next ticks lie a degree away;
            // a 5-pixel tick on a diagonal has thin ticks a degree away on both sides.
            const double measured = tickWidth(image, form, bearing, expected == 0 ? 1 : expected == 5 ? 2.75 : 3);
            const bool fits = expected == 0 ? measured < 0.15 : std::abs(measured - expected) < 0.5;
            QVERIFY2(fits, qPrintable(QString("bearing %1°: %2 px of ink, expected %3").arg(bearing).arg(measured).arg(expected)));
            ++counted[expected / 2 + (expected > 0)];
        }
        // Of the tested bearings: 168 odd ones bare, 136 thin ticks, 32 medium and 8 coarse.
        QCOMPARE(counted[0], 168);
        QCOMPARE(counted[1], 136);
        QCOMPARE(counted[2], 32);
        QCOMPARE(counted[3], 8);
    }

    // The five marks stand just inside the inner ends of their ticks, whatever the height.
    void marksAtTheirTicks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("design width") << 800 << 450;
        QTest::newRow("wider") << 1000 << 600;
        QTest::newRow("wider and low: laid out for 16:9 of its height") << 1000 << 300;
    }
    void marksAtTheirTicks()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        Form1 form;
        QVERIFY(showDial(form, width, height));
        // The bench's width: the client's, but no more than 16:9 of its height.
        const double bench = double(float(std::min(double(width), height * 16.0 / 9)));
        const double cx = bench * 0.75;
        const double cy = bench * 0.25;
        const double inner = bench * 0.21;
        const double diagonal = inner * std::sqrt(0.5);
        auto near = [](float actual, double expected) { return std::abs(actual - expected) < 1e-3; };
        auto check = [&](forms::Label& label, double left, double top) {
            QVERIFY2(near(label.Left, left) && near(label.Top, top),
                     qPrintable(QString("%1 at (%2, %3), expected (%4, %5)").arg(label.name().c_str())
                                    .arg(float(label.Left)).arg(float(label.Top)).arg(left).arg(top)));
        };
        check(form.Lbl_N, cx - form.Lbl_N.Width / 2, cy - inner);
        check(form.Lbl_S, cx - form.Lbl_S.Width / 2, cy + inner - form.Lbl_S.Height);
        check(form.Lbl_E, cx + inner - form.Lbl_E.Width, cy - form.Lbl_E.Height / 2);
        check(form.Lbl_W, cx - inner, cy - form.Lbl_W.Height / 2);
        check(form.Lbl_45, cx + diagonal - form.Lbl_45.Width, cy - diagonal);
        if (width == 800) {
            QCOMPARE(float(form.Lbl_N.Top), 32.0F);
            QCOMPARE(float(form.Lbl_N.Left), 600 - form.Lbl_N.Width / 2);
            QCOMPARE(float(form.Lbl_E.Left), 768 - form.Lbl_E.Width);
            QCOMPARE(float(form.Lbl_W.Left), 432.0F);
            QVERIFY(near(form.Lbl_45.Left, 718.794 - form.Lbl_45.Width));
            QVERIFY(near(form.Lbl_45.Top, 81.206));
        }
    }

    void marksPlacedOnEveryDrawing()
    {
        Form1 form;
        QVERIFY(showDial(form));
        forms::Label* marks[] = {&form.Lbl_N, &form.Lbl_S, &form.Lbl_E, &form.Lbl_W, &form.Lbl_45};
        std::vector<QPointF> placed;
        for (forms::Label* mark : marks) {
            placed.emplace_back(mark->Left, mark->Top);
            mark->Left = -100;
            mark->Top = -100;
        }
        form.Cls();
        form.kompas();
        for (size_t i = 0; i < placed.size(); ++i)
            QCOMPARE(QPointF(marks[i]->Left, marks[i]->Top), placed[i]);
    }

    // The needle for a current: both halves start at the centre and are as long as the inner
    // radius; tan α = 1.7190657 × I, clockwise for a positive current.
    void needleTips_data()
    {
        QTest::addColumn<float>("current");
        QTest::addColumn<double>("degrees");
        QTest::addColumn<QPointF>("north");
        QTest::addColumn<QPointF>("south");
        QTest::newRow("no current") << 0.0F << 0.0 << QPointF(600, 32) << QPointF(600, 368);
        QTest::newRow("8/85 A") << 8.0F / 85 << 9.190 << QPointF(626.833, 34.157) << QPointF(573.167, 365.843);
        QTest::newRow("-8/85 A") << -8.0F / 85 << -9.190 << QPointF(573.167, 34.157) << QPointF(626.833, 365.843);
        QTest::newRow("0.5 A") << 0.5F << 40.680 << QPointF(709.508, 72.595) << QPointF(490.492, 327.405);
        QTest::newRow("1 A") << 1.0F << 59.813 << QPointF(745.217, 115.525) << QPointF(454.783, 284.475);
    }
    void needleTips()
    {
        QFETCH(float, current);
        QFETCH(double, degrees);
        QFETCH(QPointF, north);
        QFETCH(QPointF, south);
        Form1 form;
        QVERIFY(showDial(form));
        form.I = current;
        form.strelka();
        auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; };
        QCOMPARE(QPointF(form.Line17.X1, form.Line17.Y1), QPointF(600, 200));
        QCOMPARE(QPointF(form.Line18.X1, form.Line18.Y1), QPointF(600, 200));
        const QPointF northTip(form.Line17.X2, form.Line17.Y2);
        const QPointF southTip(form.Line18.X2, form.Line18.Y2);
        QVERIFY2(near(northTip, north), qPrintable(where(northTip)));
        QVERIFY2(near(southTip, south), qPrintable(where(southTip)));
        QVERIFY2(std::abs(form.alpha * 180 / 3.14159265 - degrees) < 5e-4, qPrintable(QString::number(form.alpha, 'g', 17)));
        QCOMPARE(form.dlina_S, 168.0);
        QCOMPARE(form.k_alpha, 1.7190657);
    }

    // The needle follows a new layout of the dial: a wider window moves its centre and
    // lengthens it.
    void needleFollowsTheDial()
    {
        Form1 form;
        QVERIFY(showDial(form, 1000, 600));
        form.I = 0.5F;
        form.strelka();
        QCOMPARE(QPointF(form.Line17.X1, form.Line17.Y1), QPointF(750, 250));
        const double length = std::hypot(form.Line17.X2 - 750.0, form.Line17.Y2 - 250.0);
        QVERIFY2(std::abs(length - 210) < 1e-3, qPrintable(QString::number(length)));
        QVERIFY(std::abs(form.Line18.X2 - 750.0 + (form.Line17.X2 - 750.0)) < 1e-3);
    }

    // Before the dial has ever been drawn its geometry is zero: the needle shrinks to a point
    // at the origin and the answers are written all the same.
    void needleBeforeAnyDial()
    {
        Form1 form;
        form.I = 0.5F;
        form.strelka();
        for (forms::LineShape* half : {&form.Line17, &form.Line18}) {
            QCOMPARE(float(half->X1), 0.0F);
            QCOMPARE(float(half->Y1), 0.0F);
            QCOMPARE(float(half->X2), 0.0F);
            QCOMPARE(float(half->Y2), 0.0F);
        }
        QCOMPARE(std::string(form.lbl_a.Caption), std::string("a=40.680°"));
        QCOMPARE(std::string(form.Lbl_b.Caption), std::string("Bг=20.40 мкТл"));
    }

    // The answers for the currents a student meets, in the user's number format.
    void answers_data()
    {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QList<float>>("currents"); // set one after another
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("field");
        QTest::newRow("no current yet") << "." << QList<float>{0.0F} << "a=0.000°" << "Bг=";
        QTest::newRow("start values") << "." << QList<float>{8.0F / 85} << "a=9.190°" << "Bг=20.40 мкТл";
        QTest::newRow("switch reversed") << "." << QList<float>{-8.0F / 85} << "a=-9.190°" << "Bг=20.40 мкТл";
        QTest::newRow("half an ampere") << "." << QList<float>{0.5F} << "a=40.680°" << "Bг=20.40 мкТл";
        QTest::newRow("switched off after a current")
            << "." << QList<float>{0.5F, 0.0F} << "a=0.000°" << "Bг=20.40 мкТл";
        QTest::newRow("comma: start values") << "," << QList<float>{8.0F / 85} << "a=9,190°" << "Bг=20,40 мкТл";
        QTest::newRow("comma: switch reversed") << "," << QList<float>{-8.0F / 85} << "a=-9,190°" << "Bг=20,40 мкТл";
    }
    void answers()
    {
        QFETCH(QString, separator);
        QFETCH(QList<float>, currents);
        QFETCH(QString, angle);
        QFETCH(QString, field);
        if (separator == ",")
            QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        Form1 form;
        QVERIFY(showDial(form));
        for (float current : currents) {
            form.I = current;
            form.strelka();
        }
        QCOMPARE(QString::fromStdString(form.lbl_a.Caption), angle);
        QCOMPARE(QString::fromStdString(form.Lbl_b.Caption), field);
        if (!currents.contains(0.0F))
            QVERIFY2(std::abs(form.Bg - 20.4F) < 1e-5F, qPrintable(QString::number(form.Bg, 'g', 9)));
        // In the angle's symbol font the student reads α.
        QCOMPARE(QString::fromStdString(form.lbl_a.displayText()), QString(angle).replace("a=", "α="));
    }
};

QTEST_MAIN(TestGalvanometer)
#include "tst_galvanometer.moc"
