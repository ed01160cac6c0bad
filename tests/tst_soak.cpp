// The bench used as a class of students uses it: sequences of actions, many of them arriving
// inside the pauses of the running charges, with the rules of the model and the drawing
// checked when they have run.
#include "support/ammeter.h"
#include "support/bench_test.h"

#include "forms/format.h"
#include "forms/qt/widgets.h"
#include "forms/qt/window.h"
#include "forms/runtime.h"
#include "window/form1.h"
#include "window/texts.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>

#include <unistd.h>

namespace {

constexpr QRgb chargeColour = 0xFFEBFD4A; // RGB(235, 253, 74), opaque

forms::qt::QtWindowPeer& peerOf(forms::Form& form)
{
    return dynamic_cast<forms::qt::QtWindowPeer&>(form.peer());
}

QScrollBar* sliderWidget(const forms::HScrollBar& bar)
{
    return dynamic_cast<forms::qt::QtScrollBar*>(bar.peer());
}

// Whether the user could change the window's size: its limits leave room.
bool resizable(QWidget* window)
{
    const bool widgetFixed = window->minimumSize() == window->maximumSize();
    const bool handleFixed = window->windowHandle() && window->windowHandle()->minimumSize() == window->windowHandle()->maximumSize();
    return !widgetFixed && !handleFixed;
}

int chargePixels(const QImage& image)
{
    const QImage plain = image.format() == QImage::Format_ARGB32_Premultiplied || image.format() == QImage::Format_ARGB32
                             ? image
                             : image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < plain.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(plain.constScanLine(y));
        for (int x = 0; x < plain.width(); ++x)
            count += line[x] == chargeColour;
    }
    return count;
}

QString str(const std::string& text)
{
    return QString::fromStdString(text);
}

// The offscreen platform says on every fixed-size window that it cannot pass size hints on;
// those lines would bury the run's own report.
QtMessageHandler previousHandler = nullptr;

void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.startsWith(QLatin1String("This plugin does not support")))
        return;
    previousHandler(type, context, message);
}

// The rules of the model. At every step: the switches in their ranges, the members equal to
// their sliders, the window locked exactly while the source is on, the current as Ohm's law
// gives it, and the ammeter and the needle showing that current. At the outermost level also:
// no handler left running, no box open, the source off, the drawing state restored, no charge
// on the persistent layer, the timers idle, the answers hidden and the dial fitted to the width.
QString benchProblem(Form1& f, bool outer, bool animationIdle, int boxesOpen)
{
    QString problem;
    const auto expect = [&problem](bool ok, const QString& what) {
        if (!ok)
            problem = what;
        return ok;
    };
    const QString where = outer ? QStringLiteral("at the outermost level") : QStringLiteral("inside a pause");
    if (!expect(f.istochnik == 0 || f.istochnik == 1, QStringLiteral("istochnik is %1 %2").arg(f.istochnik).arg(where)))
        return problem;
    if (!expect(f.kluch == 1 || f.kluch == -1, QStringLiteral("kluch is %1 %2").arg(f.kluch).arg(where)))
        return problem;
    const bool on = f.istochnik == 1;

    const struct {
        const forms::HScrollBar& bar;
        double member;
    } sliders[] = {{f.HScroll3, double(f.Edc)}, {f.HScroll4, double(f.r)}, {f.HScroll2, double(f.Reo)}, {f.HScroll1, double(f.zamedlenie)}};
    for (const auto& [bar, member] : sliders) {
        if (!expect(member == double(bar.Value), QStringLiteral("%1 stands at %2 but its member holds %3 %4")
                                                     .arg(str(bar.name())).arg(int(bar.Value)).arg(member).arg(where)))
            return problem;
        const QScrollBar* widget = sliderWidget(bar);
        if (!expect(widget->value() == bar.Value && widget->isHidden() == !bar.Visible,
                    QStringLiteral("the widget of %1 shows %2 (%3), the slider is %4 (%5) %6")
                        .arg(str(bar.name())).arg(widget->value()).arg(widget->isHidden() ? "hidden" : "shown")
                        .arg(int(bar.Value)).arg(bar.Visible ? "shown" : "hidden").arg(where)))
            return problem;
    }
    if (!expect(str(f.Lbl_Edc.Caption) == str(forms::Str(int(f.Edc))) && str(f.Lbl_r.Caption) == str(forms::Str(f.r))
                    && str(f.Lbl_reo.Caption) == str(forms::Str(f.Reo)) && str(f.Label2.Caption) == str(forms::Str(int(f.zamedlenie))),
                QStringLiteral("value labels %1, %2, %3, %4 %5")
                    .arg(str(f.Lbl_Edc.Caption), str(f.Lbl_r.Caption), str(f.Lbl_reo.Caption), str(f.Label2.Caption), where)))
        return problem;

    QWidget* window = peerOf(f).window();
    const QString caption = on ? texts::lockedCaption : texts::mainCaption;
    if (!expect(f.Image10.Visible == on && f.HScroll3.Visible == !on && f.HScroll4.Visible == !on
                    && f.BorderStyle == (on ? 1 : 2) && str(f.Caption) == caption && window->windowTitle() == caption
                    && resizable(window) == !on,
                QStringLiteral("source %1 but lamp %2, EMF slider %3, resistance slider %4, border %5, %6, title \"%7\" %8")
                    .arg(on ? "on" : "off", f.Image10.Visible ? "lit" : "dark", f.HScroll3.Visible ? "shown" : "hidden",
                         f.HScroll4.Visible ? "shown" : "hidden")
                    .arg(int(f.BorderStyle))
                    .arg(resizable(window) ? "resizable" : "fixed", window->windowTitle(), where)))
        return problem;
    if (!expect(f.Image8.Visible == (f.kluch == 1) && f.Image9.Visible == (f.kluch == -1),
                QStringLiteral("switch %1 but pictures %2/%3 %4").arg(f.kluch).arg(bool(f.Image8.Visible)).arg(bool(f.Image9.Visible)).arg(where)))
        return problem;

    float expected = 0;
    if (on) {
        const float resistance = f.Reo + f.r;
        if (!expect(resistance > 0, QStringLiteral("the source is on with no resistance in the circuit %1").arg(where)))
            return problem;
        expected = f.Edc / resistance;
        if (f.kluch == -1)
            expected = -expected;
        if (!expect(std::fabs(expected) <= f.Imax,
                    QStringLiteral("the source is on with %1 A, above the limit %2").arg(expected).arg(where)))
            return problem;
    }
    if (!expect(f.I == expected, QStringLiteral("I = %1 but %2 V, %3 Ω, %4 Ω, switch %5, source %6 give %7 %8")
                                     .arg(f.I).arg(f.Edc).arg(f.r).arg(f.Reo).arg(f.kluch).arg(f.istochnik).arg(expected).arg(where)))
        return problem;
    const QString reading = str(forms::Format(std::fabs(f.I), texts::ammeterPattern));
    if (!expect(benchtest::ammeterShows(f, reading), QStringLiteral("the ammeter does not show \"%1\" %2").arg(reading, where)))
        return problem;

    const double alpha = std::atan(f.I * 1.7190657);
    const double dx = std::sin(alpha) * f.radius2;
    const float dy = float(std::cos(alpha) * f.radius2);
    const QPointF centre(f.x_centr, f.y_centr);
    const QPointF north(f.x_centr + dx, f.y_centr - dy);
    const QPointF south(f.x_centr - dx, f.y_centr + dy);
    const auto near = [](QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()) < 1e-3; };
    if (!expect(near({f.Line17.X1, f.Line17.Y1}, centre) && near({f.Line18.X1, f.Line18.Y1}, centre)
                    && near({f.Line17.X2, f.Line17.Y2}, north) && near({f.Line18.X2, f.Line18.Y2}, south),
                QStringLiteral("the needle runs (%1, %2)-(%3, %4) / (%5, %6)-(%7, %8), for %9 A it should reach (%10, %11) and (%12, %13) %14")
                    .arg(f.Line17.X1).arg(f.Line17.Y1).arg(f.Line17.X2).arg(f.Line17.Y2)
                    .arg(f.Line18.X1).arg(f.Line18.Y1).arg(f.Line18.X2).arg(f.Line18.Y2)
                    .arg(f.I).arg(north.x()).arg(north.y()).arg(south.x()).arg(south.y()).arg(where)))
        return problem;
    if (animationIdle) {
        if (!expect(f.FillStyle == 1 && f.FillColor == f.BackColor && f.DrawWidth == 1 && f.ForeColor == forms::rgb(0, 0, 0) && f.AutoRedraw,
                    QStringLiteral("drawing state FillStyle %1, FillColor %2, DrawWidth %3, ForeColor %4, AutoRedraw %5 with no animation running %6")
                        .arg(f.FillStyle).arg(f.FillColor).arg(f.DrawWidth).arg(f.ForeColor).arg(f.AutoRedraw).arg(where)))
            return problem;
        const int charges = chargePixels(benchtest::layer(f, forms::Layer::Persistent));
        if (!expect(charges == 0, QStringLiteral("%1 pixels of charge colour on the persistent layer with no animation running %2").arg(charges).arg(where)))
            return problem;
    }
    if (!outer)
        return problem;

    if (!expect(forms::handlerDepth() == 0, QStringLiteral("%1 handlers still running").arg(forms::handlerDepth())))
        return problem;
    bool boxShownOnScreen = false;
    for (QWidget* top : QApplication::topLevelWidgets())
        boxShownOnScreen = boxShownOnScreen || (qobject_cast<QMessageBox*>(top) && top->isVisible());
    if (!expect(boxesOpen == 0 && !boxShownOnScreen && !QApplication::activeModalWidget() && !QApplication::activePopupWidget(),
                QStringLiteral("a box or menu is left open")))
        return problem;
    if (!expect(!on, QStringLiteral("the source is on with no animation running")))
        return problem;
    if (!expect(animationIdle, QStringLiteral("a click on the source is still under way")))
        return problem;
    if (!expect(!(f.Timer1.Enabled && f.Timer1.Interval > 0) && !(f.Timer2.Enabled && f.Timer2.Interval > 0),
                QStringLiteral("a timer still counts: Timer1 %1/%2, Timer2 %3/%4")
                    .arg(int(f.Timer1.Interval)).arg(bool(f.Timer1.Enabled)).arg(int(f.Timer2.Interval)).arg(bool(f.Timer2.Enabled))))
        return problem;
    if (!expect(!f.lbl_a.Visible && !f.Lbl_b.Visible, QStringLiteral("the answers are shown with no reveal running")))
        return problem;
    const float W = f.ScaleWidth();
    if (!expect(f.x_centr == W * 3 / 4 && f.y_centr == W / 4 && f.radius2 == W * 0.21 && f.X2 == float(W * 3.0 / 4.0)
                    && f.Y2 == float(W / 2.0),
                QStringLiteral("the dial (%1, %2, %3) and the loop (%4, %5) do not fit the width %6")
                    .arg(f.x_centr).arg(f.y_centr).arg(f.radius2).arg(f.X2).arg(f.Y2).arg(W)))
        return problem;
    if (!expect(f.Image1.Width == float(W * 0.2) && f.Image3.Top == float(W / 4) && f.Image8.Width == float(1.0 / 6.0 * W)
                    && f.Lblvkl.bounds() == f.Image8.bounds() && f.Label2.Left == float(W / 2),
                QStringLiteral("the bench is not laid out for the width %1: source %2 wide, switch %3 wide at (%4, %5)")
                    .arg(W).arg(f.Image1.Width).arg(f.Image8.Width).arg(f.Image8.Left).arg(f.Image8.Top)))
        return problem;
    return problem;
}

// The window's drawing as the student sees it (the persistent layer with the screen-only one
// over it) against the bench freshly laid out at the same size: with no animation running they
// may differ only by the faint edges of a line drawn twice over itself, never by a charge, a
// ring of wire colour off the wires or a dial of another size.
class FreshScene {
public:
    QString problem(Form1& form)
    {
        auto& peer = peerOf(form);
        const QImage persistent = benchtest::layer(form, forms::Layer::Persistent);
        QImage shown = persistent.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        {
            QPainter painter(&shown);
            painter.drawImage(QPointF(0, 0), benchtest::layer(form, forms::Layer::Screen));
        }
        const QSize size(int(peer.clientWidth()), int(peer.clientHeight()));
        if (size != size_) {
            reference_.peer().resizeClient(size.width(), size.height());
            reference_.ekran();
            fresh_ = benchtest::layer(reference_, forms::Layer::Persistent).convertToFormat(QImage::Format_ARGB32_Premultiplied);
            size_ = size;
        }
        if (shown.size() != fresh_.size())
            return QStringLiteral("the drawing is %1 × %2 pixels for a window of %3 × %4")
                .arg(shown.width()).arg(shown.height()).arg(fresh_.width()).arg(fresh_.height());
        int wrong = 0;
        QPoint first;
        for (int y = 0; y < shown.height(); ++y) {
            const auto* a = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
            const auto* b = reinterpret_cast<const QRgb*>(fresh_.constScanLine(y));
            if (std::equal(a, a + shown.width(), b))
                continue;
            for (int x = 0; x < shown.width(); ++x) {
                const int difference = std::max({std::abs(qRed(a[x]) - qRed(b[x])), std::abs(qGreen(a[x]) - qGreen(b[x])),
                                                 std::abs(qBlue(a[x]) - qBlue(b[x]))});
                if (difference > 80 && wrong++ == 0)
                    first = QPoint(x, y);
            }
        }
        if (wrong == 0)
            return {};
        return QStringLiteral("%1 pixels of the drawing differ from the bench freshly laid out, the first at (%2, %3): %4 instead of %5")
            .arg(wrong).arg(first.x()).arg(first.y())
            .arg(QColor(shown.pixel(first)).name(), QColor(fresh_.pixel(first)).name());
    }

private:
    Form1 reference_;
    QSize size_;
    QImage fresh_;
};

// --- Replays: the shortest sequences the random runs found, at fixed points of the pauses ---

// The first point, scanning the control's rectangle row by row, where a click reaches it.
std::optional<QPoint> firstPointOn(Form1& form, const forms::Control& control)
{
    const forms::RectF box = control.bounds();
    QWidget* surface = peerOf(form).surface();
    const int left = int(std::ceil(std::max(0.0, box.left)));
    const int top = int(std::ceil(std::max(0.0, box.top)));
    const int right = int(std::min<double>(form.ScaleWidth(), box.left + box.width));
    const int bottom = int(std::min<double>(form.ScaleHeight(), box.top + box.height));
    for (int y = top + (bottom - top) / 2; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            if (form.controlAt(x, y) == &control && !surface->childAt(QPoint(x, y)))
                return QPoint(x, y);
    return std::nullopt;
}

// Plays a script: its "start" actions at the outermost level, the others posted when the
// animation's timer ticks for the given time (counted over every run), so that they arrive in
// the pause that follows. Actions: "source",
// "switch", "voltammeter", "resize W H", "key HScrollN KEY" (Left, Right, Home, End, PgUp,
// PgDown). Message boxes are answered OK and No. Returns the first rule broken, if any.
QString replay(const QStringList& script)
{
    Form1 form;
    form.Show();
    benchtest::MessageRecorder boxes;
    boxes.onShow = [&boxes](const benchtest::Message& message) {
        boxes.answer = message.style == forms::vbYesNo ? forms::vbNo : forms::vbOK;
    };
    benchtest::StartRecorder starts;
    int sourceClicks = 0;
    form.Image1.Click = [&sourceClicks, handler = form.Image1.Click] {
        ++sourceClicks;
        handler();
        --sourceClicks;
    };
    QString problem;
    const auto perform = [&](const QString& actions) {
        for (const QString& action : actions.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList words = action.trimmed().split(QLatin1Char(' '));
            const auto clickOn = [&](const forms::Control& control) {
                const auto p = firstPointOn(form, control);
                if (!p) {
                    problem = QStringLiteral("nowhere to click for \"%1\"").arg(action);
                    return;
                }
                QTest::mouseClick(peerOf(form).surface(), Qt::LeftButton, {}, *p);
            };
            if (words[0] == QLatin1String("source"))
                clickOn(form.Image1);
            else if (words[0] == QLatin1String("switch"))
                clickOn(form.Lblvkl);
            else if (words[0] == QLatin1String("voltammeter"))
                clickOn(form.Image3);
            else if (words[0] == QLatin1String("resize"))
                form.peer().resizeClient(words[1].toInt(), words[2].toInt());
            else if (words[0] == QLatin1String("key")) {
                forms::HScrollBar* bars[] = {&form.HScroll1, &form.HScroll2, &form.HScroll3, &form.HScroll4};
                QScrollBar* widget = sliderWidget(*bars[words[1].back().digitValue() - 1]);
                widget->setFocus(Qt::TabFocusReason);
                QTest::keyClick(widget, QKeySequence::fromString(words[2])[0].key());
            } else
                problem = QStringLiteral("unknown action \"%1\"").arg(action);
        }
    };
    std::map<int, QString> atTick;
    QString atStart;
    for (const QString& step : script) {
        const QString when = step.section(QLatin1Char(':'), 0, 0).trimmed();
        const QString actions = step.section(QLatin1Char(':'), 1);
        if (when == QLatin1String("start"))
            atStart = actions;
        else
            atTick[when.section(QLatin1Char(' '), 1).toInt()] = actions;
    }
    int ticks = 0;
    QObject context;
    form.Timer1.Tick = [&, tick = form.Timer1.Tick] {
        ++ticks;
        tick();
        const auto due = atTick.find(ticks);
        if (due == atTick.end())
            return;
        const QString actions = due->second;
        QTimer::singleShot(0, &context, [&, actions] {
            const QString inside = benchProblem(form, false, sourceClicks == 0, 0);
            if (problem.isEmpty())
                problem = inside;
            perform(actions);
        });
    };
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [&] {
        problem = QStringLiteral("the script never switched the source off");
        form.istochnik = 0;
    });
    watchdog.start(20000);
    perform(atStart);
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    if (problem.isEmpty())
        problem = benchProblem(form, true, sourceClicks == 0, 0);
    if (problem.isEmpty())
        problem = FreshScene().problem(form);
    return problem;
}

} // namespace

class TestSoak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        benchtest::installFrontEnd();
        previousHandler = qInstallMessageHandler(quietHandler);
    }

    // Sequences of actions that broke the bench's rules, each in its shortest form.
    void replays_data()
    {
        QTest::addColumn<QStringList>("script");
        QTest::newRow("switched on again reversed while an older run finishes its last cycle")
            << QStringList{"start: source", "tick 1: source, switch", "tick 2: source", "tick 4: source"};
        QTest::newRow("resized and switched on again while an older run finishes its last cycle")
            << QStringList{"start: source", "tick 1: source, resize 783 565", "tick 2: source", "tick 3: source"};
        QTest::newRow("resized while the last cycle finishes")
            << QStringList{"start: source", "tick 1: source, resize 700 450"};
        QTest::newRow("resized to a sliver while the last cycle finishes")
            << QStringList{"start: source", "tick 1: source, resize 20 450"};
        QTest::newRow("resized after an overload while the last cycle finishes")
            << QStringList{"start: key HScroll3 End, key HScroll4 Home, source", "tick 1: key HScroll2 Home, resize 700 450"};
    }

    void replays()
    {
        QFETCH(QStringList, script);
        const QString problem = replay(script);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
