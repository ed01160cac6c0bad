// The bench laid out for the window's width: every instrument, slider, label and wire where
// its fraction of the width puts it, the switch picture for its position, the answers
// hidden, and the coil's wire loop drawn grey and nine pixels wide.
#include "support/bench_test.h"
#include "support/scene_state.h"

#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"

#include <QtTest>

#include <cfenv>
#include <cmath>

namespace {

forms::Control* controlNamed(Form1& form, const QString& name)
{
    for (forms::Control* control : form.controls())
        if (QString::fromStdString(control->name()) == name)
            return control;
    return nullptr;
}

// A position or size of a control, or an end point of a line shape, as the layout left it.
double propertyOf(Form1& form, const QString& name, const QString& property)
{
    forms::Control* control = controlNamed(form, name);
    if (!control)
        return NAN;
    if (property == "Left")
        return control->Left;
    if (property == "Top")
        return control->Top;
    if (property == "Width")
        return control->Width;
    if (property == "Height")
        return control->Height;
    auto* line = dynamic_cast<forms::LineShape*>(control);
    if (!line)
        return NAN;
    if (property == "X1")
        return line->X1;
    if (property == "Y1")
        return line->Y1;
    if (property == "X2")
        return line->X2;
    if (property == "Y2")
        return line->Y2;
    return NAN;
}

// The lowest client for a width whose layout the height leaves alone: 9/16 of the width.
int heightFor(int width)
{
    return std::max(450, (width * 9 + 15) / 16);
}

// Gives the window a new client area; the resize runs the window's resize handler.
void resizeClient(Form1& form, int width, int height)
{
    form.peer().resizeClient(width, height);
    QCOMPARE(form.ScaleWidth(), float(width));
}

void addFigure(int width, const char* control, const char* property, double expected)
{
    QTest::addRow("W%d %s.%s", width, control, property) << width << QString(control) << QString(property) << expected;
}

void addPlace(int width, const char* control, double left, double top)
{
    addFigure(width, control, "Left", left);
    addFigure(width, control, "Top", top);
}

void addSize(int width, const char* control, double w, double h)
{
    addFigure(width, control, "Width", w);
    addFigure(width, control, "Height", h);
}

void addLine(int width, const char* line, double x1, double y1, double x2, double y2)
{
    addFigure(width, line, "X1", x1);
    addFigure(width, line, "Y1", y1);
    addFigure(width, line, "X2", x2);
    addFigure(width, line, "Y2", y2);
}

constexpr forms::Color windowGrey = forms::rgb(224, 224, 224);

bool isWireGrey(const QColor& c)
{
    return c == QColor(128, 128, 128);
}

QString colourText(const QColor& c)
{
    return QStringLiteral("RGB(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

} // namespace

class TestLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { benchtest::installFrontEnd(); }

    void figuresForTheWidth_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("expected");

        // The design width.
        addPlace(800, "Image1", 10, 5);
        addSize(800, "Image1", 160, 76);
        addPlace(800, "Image10", 40.4, 20.2);
        addSize(800, "Image10", 16, 16);
        addPlace(800, "HScroll3", 58, 62);
        addSize(800, "HScroll3", 20, 9);
        addPlace(800, "Lbl_Edc", 58, 40);
        addFigure(800, "Lbl_Edc", "Width", 20);
        addPlace(800, "HScroll4", 106, 62);
        addSize(800, "HScroll4", 20, 9);
        addPlace(800, "Lbl_r", 106, 40);
        addFigure(800, "Lbl_r", "Width", 20);
        addPlace(800, "Image3", 10, 200);
        addSize(800, "Image3", 160, 205);
        addPlace(800, "Picture_A", 60, 323);
        addPlace(800, "Image2", 176, 22);
        addSize(800, "Image2", 160, 60);
        addPlace(800, "HScroll2", 196, 22);
        addSize(800, "HScroll2", 128, 12);
        addFigure(800, "Lbl_reo", "Top", 0);
        for (const char* sw : {"Image8", "Image9", "Lblvkl"}) {
            addPlace(800, sw, 236, 156.667);
            addSize(800, sw, 133.333, 86.667);
        }
        addPlace(800, "lbl_a", 170, 353);
        addPlace(800, "Lbl_b", 170, 380);
        addLine(800, "Line1", 133.2, 64.28, 22.8, 216.4);
        addLine(800, "Line2", 144.4, 64.28, 182.4, 29.8);
        addLine(800, "Line3", 198.4, 68.8, 296, 169.667);
        addLine(800, "Line4", 298.667, 230.333, 150.8, 216.4);
        addPlace(800, "Label2", 400, 25);
        addPlace(800, "HScroll1", 400, 50);
        addSize(800, "HScroll1", 25, 12.5);

        // Wider: the pictures at their own pixel sizes.
        addSize(1000, "Image1", 200, 96);
        addSize(1000, "Image2", 200, 76);
        addSize(1000, "Image3", 200, 257);
        addPlace(1000, "Image3", 10, 250);
        for (const char* sw : {"Image8", "Image9", "Lblvkl"}) {
            addPlace(1000, sw, 295, 195.833);
            addSize(1000, sw, 166.667, 108.333);
        }
        addPlace(1000, "Picture_A", 80, 404.2);
        addPlace(1000, "Label2", 500, 25);

        // A width whose fifth is fractional: only the three picture heights lose their fraction.
        addFigure(803, "Image1", "Width", 160.6);
        addFigure(803, "Image1", "Height", 77);
        addFigure(803, "Image2", "Height", 61);
        addFigure(803, "Image3", "Height", 206);
        addSize(803, "Image10", 16.06, 16.06);
        addFigure(803, "Image10", "Left", 40.514);
        addSize(803, "Image8", 133.833, 86.992);
        addFigure(803, "Image3", "Top", 200.75);
    }

    // Every position and size that the layout gives at a width, after a resize to it.
    void figuresForTheWidth()
    {
        QFETCH(int, width);
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(double, expected);
        Form1 form;
        form.Show();
        resizeClient(form, width == 800 ? 640 : 800, 450);
        resizeClient(form, width, heightFor(width));
        const double actual = propertyOf(form, control, property);
        QVERIFY2(std::abs(actual - expected) < 1e-3,
                 qPrintable(QStringLiteral("%1.%2 = %3, expected %4").arg(control, property).arg(actual, 0, 'g', 9)
                                .arg(expected)));
    }

    // Each row reads the value that the control holds, not a value of its own.
    void formulasReadTheControls_data()
    {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("changedProperty");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("property");
        QTest::addColumn<double>("expected");
        QTest::newRow("source lower: lamp follows") << "Image1" << "Top" << 15.0 << "Image10" << "Top" << 30.2;
        QTest::newRow("source lower: EMF slider follows") << "Image1" << "Top" << 15.0 << "HScroll3" << "Top" << 72.0;
        QTest::newRow("source lower: wire follows") << "Image1" << "Top" << 15.0 << "Line1" << "Y1" << 74.28;
        QTest::newRow("taller EMF label") << "Lbl_Edc" << "Height" << 30.0 << "Lbl_Edc" << "Top" << 32.0;
        QTest::newRow("taller resistance label") << "Lbl_r" << "Height" << 30.0 << "Lbl_r" << "Top" << 32.0;
        QTest::newRow("taller rheostat label: rheostat") << "Lbl_reo" << "Height" << 30.0 << "Image2" << "Top" << 30.0;
        QTest::newRow("taller rheostat label: slider") << "Lbl_reo" << "Height" << 30.0 << "HScroll2" << "Top" << 30.0;
        QTest::newRow("wider ammeter") << "Picture_A" << "Width" << 80.0 << "Picture_A" << "Left" << 50.0;
        QTest::newRow("taller angle answer") << "lbl_a" << "Height" << 30.0 << "lbl_a" << "Top" << 345.0;
        QTest::newRow("taller field answer") << "Lbl_b" << "Height" << 30.0 << "Lbl_b" << "Top" << 375.0;
        QTest::newRow("slowdown label: top") << "Label2" << "Height" << 20.0 << "Label2" << "Top" << 20.0;
        QTest::newRow("slowdown label: spinner") << "Label2" << "Height" << 20.0 << "HScroll1" << "Top" << 40.0;
        QTest::newRow("slowdown label: spinner width") << "Label2" << "Width" << 30.0 << "HScroll1" << "Width" << 30.0;
    }

    void formulasReadTheControls()
    {
        QFETCH(QString, changed);
        QFETCH(QString, changedProperty);
        QFETCH(double, value);
        QFETCH(QString, control);
        QFETCH(QString, property);
        QFETCH(double, expected);
        Form1 form;
        form.Show();
        forms::Control* target = controlNamed(form, changed);
        QVERIFY(target);
        if (changedProperty == "Top")
            target->Top = float(value);
        else if (changedProperty == "Height")
            target->Height = float(value);
        else
            target->Width = float(value);
        form.ekran();
        QCOMPARE(float(propertyOf(form, control, property)), float(expected));
    }

    void switchPictureByPosition_data()
    {
        QTest::addColumn<int>("kluch");
        QTest::addColumn<bool>("right");
        QTest::newRow("forward: blade to the right") << 1 << true;
        QTest::newRow("reversed: blade to the left") << -1 << false;
    }

    void switchPictureByPosition()
    {
        QFETCH(int, kluch);
        QFETCH(bool, right);
        Form1 form;
        form.Show();
        form.Image8.Visible = !right;
        form.Image9.Visible = right;
        form.kluch = std::int16_t(kluch);
        form.ekran();
        QCOMPARE(bool(form.Image8.Visible), right);
        QCOMPARE(bool(form.Image9.Visible), !right);
        QVERIFY(form.Lblvkl.Visible);
        QCOMPARE(int(form.Lblvkl.BackStyle), 0);
        // The click target covers whichever picture shows.
        QCOMPARE(form.controlAt(300, 200), static_cast<forms::Control*>(&form.Lblvkl));
    }

    void layoutHidesTheAnswers()
    {
        Form1 form;
        form.Show();
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
        form.lbl_a.Visible = true;
        form.Lbl_b.Visible = true;
        form.ekran();
        QVERIFY(!form.lbl_a.Visible);
        QVERIFY(!form.Lbl_b.Visible);
        form.lbl_a.Visible = true;
        form.Lbl_b.Visible = true;
        resizeClient(form, 900, heightFor(900));
        QVERIFY2(!form.lbl_a.Visible && !form.Lbl_b.Visible, "a resize hides the answers too");
    }

    // The layout ends by recalculating: the rheostat's label rides on its thumb again.
    void layoutEndsInTheRheostatHandler()
    {
        Form1 form;
        form.Show();
        form.Lbl_reo.Caption = "";
        form.Lbl_reo.Left = 0;
        form.ekran();
        QCOMPARE(std::string(form.Lbl_reo.Caption), std::string("75"));
        QCOMPARE(float(form.Lbl_reo.Left), float(196 + 128 * 0.75 - 36 / 2.0));
    }

    void sameInputsSameScene_data()
    {
        QTest::addColumn<int>("kluch");
        QTest::newRow("forward") << 1;
        QTest::newRow("reversed") << -1;
    }

    void sameInputsSameScene()
    {
        QFETCH(int, kluch);
        Form1 form;
        form.Show();
        form.kluch = std::int16_t(kluch);
        form.ekran();
        const QStringList first = benchtest::benchState(form);
        const QImage drawn = benchtest::layer(form, forms::Layer::Persistent);
        form.ekran();
        QCOMPARE(benchtest::benchState(form), first);
        QCOMPARE(benchtest::layer(form, forms::Layer::Persistent), drawn);
    }

    // At 16:9 and taller the height plays no part: a window of the design size and a tall
    // one of the same width get one scene.
    void heightPlaysNoPartAtSixteenByNineAndTaller()
    {
        Form1 form;
        form.Show();
        resizeClient(form, 800, 450);
        const QStringList design = benchtest::controlState(form);
        resizeClient(form, 800, 700);
        QCOMPARE(benchtest::controlState(form), design);
    }

    // A window wider than 16:9 (a maximised one on a wide screen) is laid out for 16:9 of its
    // height, anchored at the top left, so that the whole bench shows: the same scene as a
    // window just that wide, with the loop's bottom and the voltammeter inside the client.
    void wideWindowShowsTheWholeBench_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("1920 × 900") << 1920 << 900;
        QTest::newRow("800 × 288") << 800 << 288;
        QTest::newRow("maximised on a 1920 × 1080 screen") << 1920 << 1026;
    }
    void wideWindowShowsTheWholeBench()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QCOMPARE(height * 16 % 9, 0);
        const int laidOut = height * 16 / 9;
        Form1 reference;
        reference.Show();
        resizeClient(reference, laidOut, height);
        Form1 form;
        form.Show();
        resizeClient(form, width, height);
        QCOMPARE(benchtest::controlState(form), benchtest::controlState(reference));
        QCOMPARE(form.Y2, reference.Y2);
        QVERIFY2(form.Y2 + 5 <= height, "the loop's bottom side lies inside the client");
        QVERIFY2(form.Image3.Top + form.Image3.Height <= height, "the voltammeter lies inside the client");
        QVERIFY2(form.y_centr + form.radius1 <= height, "the dial lies inside the client");
        QVERIFY2(isWireGrey(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Persistent), form.X2, form.Y2)),
                 "the loop's bottom right corner is drawn");
    }

    void wireLoopGeometry()
    {
        Form1 form;
        form.Show();
        form.DrawWidth = 5;
        form.tok1();
        QCOMPARE(form.r_e, std::int16_t(3));
        QCOMPARE(form.Ne, std::int16_t(48));
        QCOMPARE(form.color_provod, std::int32_t(8421504));
        QVERIFY2(std::abs(form.X1 - 362.667) < 1e-3, qPrintable(QString::number(form.X1, 'g', 10)));
        QCOMPARE(form.X1, double(float(form.Image8.Width)) * 0.95 + double(float(form.Image8.Left)));
        QCOMPARE(form.X2, 600.0F);
        QCOMPARE(form.Y1, std::int16_t(8));
        QCOMPARE(form.Y2, 400.0F);
        QCOMPARE(form.DrawWidth, std::int16_t(1));
        // The last stroke is the left side, upwards, ending at the loop's top-left corner.
        QCOMPARE(form.CurrentX, float(form.X1));
        QCOMPARE(form.CurrentY, 8.0F);

        const QStringList once = benchtest::memberState(form);
        form.tok1();
        QCOMPARE(benchtest::memberState(form), once);
    }

    void wireLoopDrawing_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<bool>("wire");
        // The top side at y = 8, nine pixels wide: rows 4 to 12.
        QTest::newRow("top side, centre") << 480.0 << 8.0 << true;
        QTest::newRow("top side, upper edge") << 480.0 << 4.0 << true;
        QTest::newRow("top side, lower edge") << 480.0 << 12.0 << true;
        QTest::newRow("above the top side") << 480.0 << 3.0 << false;
        QTest::newRow("below the top side") << 480.0 << 13.0 << false;
        // The right side at x = 600, below the dial.
        QTest::newRow("right side, centre") << 600.0 << 395.0 << true;
        QTest::newRow("right side, left edge") << 596.0 << 395.0 << true;
        QTest::newRow("right side, right edge") << 604.0 << 395.0 << true;
        QTest::newRow("left of the right side") << 595.0 << 395.0 << false;
        QTest::newRow("right of the right side") << 605.0 << 395.0 << false;
        // The bottom side at y = 400.
        QTest::newRow("bottom side, centre") << 480.0 << 400.0 << true;
        QTest::newRow("bottom side, upper edge") << 480.0 << 396.0 << true;
        QTest::newRow("bottom side, lower edge") << 480.0 << 404.0 << true;
        QTest::newRow("below the bottom side") << 480.0 << 405.0 << false;
        // The left side through the switch, at x = 362.667.
        QTest::newRow("left side") << 363.0 << 300.0 << true;
        QTest::newRow("left of the left side") << 356.0 << 300.0 << false;
        QTest::newRow("right of the left side") << 369.0 << 300.0 << false;
        QTest::newRow("inside the loop, clear of the dial") << 380.0 << 380.0 << false;
    }

    // The loop as the persistent image holds it after a layout at the design width.
    void wireLoopDrawing()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(bool, wire);
        Form1 form;
        form.Show();
        resizeClient(form, 640, heightFor(640));
        resizeClient(form, 800, heightFor(800));
        const QImage persistent = benchtest::layer(form, forms::Layer::Persistent);
        const QColor colour = benchtest::pixelAt(persistent, x, y);
        if (wire)
            QVERIFY2(isWireGrey(colour), qPrintable(colourText(colour)));
        else
            QVERIFY2(colour == QColor(forms::redOf(windowGrey), forms::greenOf(windowGrey), forms::blueOf(windowGrey)),
                     qPrintable(colourText(colour)));
        // Drawn while AutoRedraw is on, nothing of it is on the screen-only layer.
        QCOMPARE(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Screen), x, y).alpha(), 0);
    }

    // A layout clears what was drawn before: the loop of a wider window does not stay.
    void layoutClearsTheOldScene()
    {
        Form1 form;
        form.Show();
        resizeClient(form, 1000, heightFor(1000));
        QVERIFY(isWireGrey(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Persistent), 700, 8)));
        resizeClient(form, 800, heightFor(800));
        const QColor old = benchtest::pixelAt(benchtest::layer(form, forms::Layer::Persistent), 750, 460 / 2);
        QVERIFY2(!isWireGrey(old), "the right side of the wider loop (x 750) is gone");
    }

    // While the charges run the surface draws to the screen only: a layout then clears only
    // that, leaves the dial drawn before in place, and draws the wires on the screen.
    void layoutWhileTheCurrentFlows()
    {
        Form1 form;
        form.Show();
        const QImage before = benchtest::layer(form, forms::Layer::Persistent);
        form.istochnik = 1;
        form.AutoRedraw = false;
        form.x_centr = -1;
        form.FillStyle = 0;
        form.FillColor = forms::rgb(235, 253, 74);
        form.Circle(480, 300, 3, forms::rgb(235, 253, 74));
        QVERIFY(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Screen), 480, 300).alpha() > 0);
        form.ekran();
        QCOMPARE(benchtest::layer(form, forms::Layer::Persistent), before);
        const QImage screen = benchtest::layer(form, forms::Layer::Screen);
        QCOMPARE(benchtest::pixelAt(screen, 480, 300).alpha(), 0);
        QVERIFY2(isWireGrey(benchtest::pixelAt(screen, 480, 8)), "the wires are drawn again on the screen");
        QCOMPARE(form.x_centr, -1.0F);
        QCOMPARE(form.istochnik, std::int16_t(1));
    }

    void unusualWidths_data()
    {
        QTest::addColumn<int>("width");
        QTest::newRow("no width") << 0;
        QTest::newRow("a sliver") << 1;
        QTest::newRow("very wide") << 4000;
    }

    // A window dragged to nothing or made very wide lays out without fault, with no
    // division by zero or invalid operation on the way.
    void unusualWidths()
    {
        QFETCH(int, width);
        Form1 form;
        form.Show();
        std::feclearexcept(FE_ALL_EXCEPT);
        form.peer().resizeClient(width, heightFor(width));
        const bool dividedByZero = std::fetestexcept(FE_DIVBYZERO);
        const bool invalid = std::fetestexcept(FE_INVALID);
        QCOMPARE(form.ScaleWidth(), float(width));
        QVERIFY2(!dividedByZero, "a division by zero during the layout");
        QVERIFY2(!invalid, "an invalid operation during the layout");
        for (const forms::Control* control : form.controls()) {
            const auto* line = dynamic_cast<const forms::LineShape*>(control);
            const bool finite = std::isfinite(control->Left) && std::isfinite(control->Top)
                                && std::isfinite(control->Width) && std::isfinite(control->Height)
                                && (!line || (std::isfinite(line->X1) && std::isfinite(line->Y1)
                                              && std::isfinite(line->X2) && std::isfinite(line->Y2)));
            QVERIFY2(finite, control->name().c_str());
        }
        const double w = width;
        QCOMPARE(double(form.Image1.Width), double(float(w * 0.2)));
        QCOMPARE(double(form.Image1.Height), std::floor(96.0 / 200 * double(float(w * 0.2))));
        QCOMPARE(form.X2, float(w * 3 / 4));
        QCOMPARE(form.Y2, float(w / 2));
        QCOMPARE(form.DrawWidth, std::int16_t(1));
        QVERIFY(std::isfinite(form.I));
        if (width == 4000)
            QVERIFY(isWireGrey(benchtest::pixelAt(benchtest::layer(form, forms::Layer::Persistent), 2000, 8)));
    }
};

QTEST_MAIN(TestLayout)
#include "tst_layout.moc"
