// A class of students at the bench: thousands of random actions, fast and in every order,
// many of them arriving inside the pauses of the running charges, of the answer reveal and of
// the boxes they open, with the rules of the model and the drawing checked after every one;
// and the sequences such runs found to break a rule, replayed in their shortest form.
//
// The random run is seeded. BENCH_SOAK_SEED replays one seed, BENCH_SOAK_ACTIONS sets the
// number of actions per seed. The order of the actions follows from the seed; where an action
// lands among the animation's pauses also depends on the clock, so a replay retraces the run
// closely but not always tick for tick.
#include "support/ammeter.h"
#include "support/bench_test.h"
#include "support/scroll_bar.h"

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
#include <QPixmapCache>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QWheelEvent>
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

#include <malloc.h>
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

// How many pixels of the image have the charges' colour.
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

// A UTF-8 text of the bench as a QString.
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

// The rules of the model, the first one broken or nothing. At every step: the switches in
// their ranges, the members equal to their sliders and value labels, the window locked exactly
// while the source is on, the switch picture for its position, the current as Ohm's law gives
// it and within the limit, and the ammeter and the needle showing that current. While no click
// on the source is under way (no animation runs): the drawing state restored and no charge on
// the persistent layer. At the outermost level also: no handler left running, no box or menu
// open, the source off, the timers idle, the answers hidden and the bench laid out for the width.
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
    const float W = f.layoutWidth();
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
        if (!reference_ || size != size_) {
            if (!reference_)
                reference_ = std::make_unique<Form1>();
            reference_->peer().resizeClient(size.width(), size.height());
            reference_->ekran();
            fresh_ = benchtest::layer(*reference_, forms::Layer::Persistent).convertToFormat(QImage::Format_ARGB32_Premultiplied);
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

    // Lets go of the bench laid out for comparison, and of its drawing.
    void forget()
    {
        reference_.reset();
        fresh_ = QImage();
    }

private:
    std::unique_ptr<Form1> reference_;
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
    benchtest::OpenRecorder opener;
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

// --- Random use: sessions of random actions, nested in every way the program allows ---

constexpr quint32 fixedSeed = 20261212;
constexpr int defaultActions = 1500;
// Nested runs of the animation and reveals beyond this depth of handlers are not started.
constexpr int deepestStart = 6;

// The process's resident memory.
long residentKilobytes()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The actions a student can take.
enum class Act {
    Source,       // a click on the source picture
    Switch,       // a click on the reversing switch
    Voltammeter,  // a click on the voltammeter picture: the answers for two seconds
    Anywhere,     // a click at any point of the window
    PressRelease, // the button pressed at one place and released at another
    DoubleClick,  // two clicks in quick succession at one place
    Burst,        // tens of clicks at once on the source or the voltammeter, as an auto-clicker's
    SliderKey,    // a key on a slider with the focus
    SliderClick,  // a click on a slider's arrow or track
    SliderDrag,   // a slider's thumb dragged and let go
    SliderWheel,  // the mouse wheel turned over a slider
    SliderMenu,   // a slider's context menu, an item chosen or the menu dismissed
    Resize,       // the window's frame dragged to a new size
    CloseNo,      // the window's close box, answered No
    ClosePosted,  // the close box clicked while something else is under way, answered No
    CloseYes,     // the window's close box, answered Yes: the end of a session
    Menu,         // an item of the menu bar
    CloseAuthors, // the authors window's close box
    Tab,          // the focus moved on with Tab
    Idle,         // the student watches for a moment
};

const char* actName(Act act)
{
    switch (act) {
    case Act::Source: return "source";
    case Act::Switch: return "switch";
    case Act::Voltammeter: return "voltammeter";
    case Act::Anywhere: return "anywhere";
    case Act::PressRelease: return "press and release";
    case Act::DoubleClick: return "double click";
    case Act::Burst: return "burst of clicks";
    case Act::SliderKey: return "slider key";
    case Act::SliderClick: return "slider click";
    case Act::SliderDrag: return "slider drag";
    case Act::SliderWheel: return "slider wheel";
    case Act::SliderMenu: return "slider menu";
    case Act::Resize: return "resize";
    case Act::CloseNo: return "close, No";
    case Act::ClosePosted: return "close later, No";
    case Act::CloseYes: return "close, Yes";
    case Act::Menu: return "menu";
    case Act::CloseAuthors: return "close authors";
    case Act::Tab: return "tab";
    case Act::Idle: return "idle";
    }
    return "?";
}

// One run of random use: sessions of the bench (a fresh window each, ended by the budget or
// by the student answering Yes to the exit question), the actions and the checks.
class Soak : public QObject {
public:
    Soak(quint32 seed, int actions) : rng_(seed), seed_(seed), budget_(actions)
    {
        boxes_.onShow = [this](const benchtest::Message& message) { boxShown(message); };
    }

    void run();

    QString failure;
    int done = 0;
    int sessions = 0;
    int deepest = 0;
    int overloads = 0;
    int exitQuestions = 0;
    int aboutBoxes = 0;
    long rssWarm = 0;
    long rssEnd = 0;
    long heapWarm = 0;
    long heapEnd = 0;
    std::map<QString, int> counts;

private:
    // --- randomness ---
    int below(int n) { return n <= 1 ? 0 : int(rng_() % quint32(n)); }
    double unit() { return (rng_() >> 8) * (1.0 / 16777216.0); }
    bool chance(double p) { return unit() < p; }

    // --- sessions and steps ---
    void startSession();
    void endSession();
    void outerStep();
    void schedule();
    void chainStep(int generation);
    void windDown();
    void settle();
    long settledMemory();
    void spin(int milliseconds);
    void postUserAction(int delay, std::function<void()> action);
    bool finishing() const { return done >= budget_ || !failure.isEmpty(); }

    // --- actions ---
    Act pick();
    void perform(Act act);
    void note(const QString& what);
    std::optional<QPoint> pointOn(const forms::Control& control);
    QWidget* widgetAt(QPoint point, QPoint* local);
    void click(QPoint point);
    bool wouldStart(QPoint point);
    void clickSource();
    void clickControl(const forms::Control& control, const char* name);
    void anywhere();
    void pressRelease();
    void doubleClick();
    void burst();
    forms::HScrollBar* visibleSlider();
    void sliderKey();
    void sliderClick();
    void sliderDrag();
    void sliderWheel();
    void sliderMenu();
    void popupStep(QWidget* popup);
    void resize();
    void closeWindow(bool yes);
    void closePosted();
    void menu();
    void closeAuthors();
    void tab();
    void boxShown(const benchtest::Message& message);

    // --- checks ---
    void check(bool outer);
    void fail(const QString& what);

    std::mt19937 rng_;
    quint32 seed_;
    int budget_;
    std::unique_ptr<benchtest::EndRecorder> end_;
    std::unique_ptr<Form1> form_;
    benchtest::MessageRecorder boxes_{forms::vbOK};
    benchtest::OpenRecorder opener_;
    FreshScene fresh_;
    int generation_ = 0;
    int boxesOpen_ = 0;
    bool userBusy_ = false;
    bool answerYes_ = false;
    int sourceClicks_ = 0;
    QElapsedTimer windingDown_;
    std::deque<QString> trace_;
};

void Soak::run()
{
    // The first session ends after the warm-up, where the memory is first measured.
    const int warmUp = std::min(1000, budget_ / 4);
    while (!finishing()) {
        startSession();
        while (!finishing() && !forms::ending() && (rssWarm > 0 || done < warmUp))
            outerStep();
        endSession();
        if (rssWarm == 0) {
            rssWarm = settledMemory();
            heapWarm = long(mallinfo2().uordblks / 1024);
        }
    }
    rssEnd = settledMemory();
    heapEnd = long(mallinfo2().uordblks / 1024);
}

// The resident memory with no session open and no bench kept for comparison, once the drawings
// the window keeps for its last sizes are those of one fixed round of layouts, the style's
// cache of slider pictures (of every size the sliders had) is emptied and the allocator has
// handed back what is free: what stays is what the run itself left behind.
long Soak::settledMemory()
{
    fresh_.forget();
    {
        Form1 probe;
        probe.Show();
        for (const int width : {640, 1000, 720, 800}) {
            probe.peer().resizeClient(width, 450);
            peerOf(probe).surface()->repaint();
            settle();
        }
    }
    settle();
    QPixmapCache::clear();
    malloc_trim(0);
    return residentKilobytes();
}

void Soak::startSession()
{
    end_ = std::make_unique<benchtest::EndRecorder>();
    form_ = std::make_unique<Form1>();
    ++sessions;
    note(QStringLiteral("session %1 starts").arg(sessions));
    // Counts the source's click handlers under way: while none is, no animation runs.
    form_->Image1.Click = [this, handler = form_->Image1.Click] {
        ++sourceClicks_;
        handler();
        --sourceClicks_;
    };
    form_->Show();
    settle();
    check(true);
}

void Soak::endSession()
{
    ++generation_;
    if (forms::ending()) {
        if (end_->calls != 1)
            fail(QStringLiteral("the program was ended %1 times after Yes").arg(end_->calls));
        if (form_->isLoaded() || peerOf(*form_).window()->isVisible())
            fail(QStringLiteral("the window is still there after Yes"));
        if (form_->form2Loaded())
            fail(QStringLiteral("the authors window is still loaded after Yes"));
    }
    form_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    end_.reset();
    boxes_.messages.clear();
    opener_.opened.clear();
    settle();
}

// One action at the outermost level. Before it, a step of the nested actions is posted: if the
// action blocks (the charges run inside the click that switched the source on, the answers
// stand for two seconds), the student goes on acting inside it until it returns.
void Soak::outerStep()
{
    ++generation_;
    schedule();
    perform(pick());
    ++generation_;
    settle();
    if (!forms::ending())
        check(true);
}

void Soak::schedule()
{
    const double kind = unit();
    const int delay = kind < 0.6 ? below(4) : kind < 0.92 ? 3 + below(18) : 20 + below(100);
    const int generation = generation_;
    QTimer::singleShot(delay, this, [this, generation] { chainStep(generation); });
}

// A nested action: posted before, it runs inside whatever is under way when it comes due.
void Soak::chainStep(int generation)
{
    if (generation != generation_ || forms::ending())
        return;
    schedule();
    // While a modal box is open or the mouse button is held down nothing else reaches the bench.
    if (boxesOpen_ > 0 || userBusy_)
        return;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popupStep(popup);
        return;
    }
    if (finishing()) {
        windDown();
        return;
    }
    check(false);
    if (finishing())
        return;
    perform(pick());
}

// The budget is spent: the source is switched off so that every running animation stops and
// control returns to the outermost level.
void Soak::windDown()
{
    if (!windingDown_.isValid())
        windingDown_.start();
    if (windingDown_.elapsed() > 60000) {
        qCritical("soak: seed %u: no return to the outermost level a minute after the last action\n%s", seed_,
                  qPrintable(failure));
        std::abort();
    }
    if (form_->istochnik == 1)
        clickSource();
}

void Soak::settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Time passes: events are handled for a while, nested actions among them.
void Soak::spin(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// A user action that comes a little later, inside whatever is under way then; it waits while
// a box is open or the mouse is held, and is dropped once the budget is spent or the step
// that posted it has returned to the outermost level.
void Soak::postUserAction(int delay, std::function<void()> action)
{
    const int generation = generation_;
    QTimer::singleShot(delay, this, [this, generation, action] {
        if (generation != generation_ || forms::ending() || finishing())
            return;
        if (boxesOpen_ > 0 || userBusy_ || QApplication::activePopupWidget()) {
            postUserAction(1, action);
            return;
        }
        action();
    });
}

Act Soak::pick()
{
    const bool deep = forms::handlerDepth() >= deepestStart;
    const bool on = form_->istochnik == 1;
    const bool unlocked = form_->BorderStyle == 2;
    const bool authorsShown = form_->form2Loaded() && peerOf(form_->Form2()).window()->isVisible();
    const std::pair<Act, int> weights[] = {
        {Act::Source, deep && !on ? 0 : 70},
        {Act::Switch, 70},
        {Act::Voltammeter, deep ? 0 : 20},
        {Act::Anywhere, 60},
        {Act::PressRelease, 20},
        {Act::DoubleClick, 20},
        {Act::Burst, deep ? 0 : 6},
        {Act::SliderKey, 140},
        {Act::SliderClick, 70},
        {Act::SliderDrag, 30},
        {Act::SliderWheel, 20},
        {Act::SliderMenu, deep ? 0 : 8},
        {Act::Resize, unlocked ? 50 : 0},
        {Act::CloseNo, 12},
        {Act::ClosePosted, 10},
        {Act::CloseYes, 2},
        {Act::Menu, 25},
        {Act::CloseAuthors, authorsShown ? 10 : 0},
        {Act::Tab, 15},
        {Act::Idle, 40},
    };
    int total = 0;
    for (const auto& [act, weight] : weights)
        total += weight;
    int roll = below(total);
    for (const auto& [act, weight] : weights) {
        if (roll < weight)
            return act;
        roll -= weight;
    }
    return Act::Idle;
}

void Soak::note(const QString& what)
{
    trace_.push_back(QStringLiteral("#%1 depth %2 source %3: %4")
                         .arg(done)
                         .arg(forms::handlerDepth())
                         .arg(form_ ? form_->istochnik : -1)
                         .arg(what));
    if (trace_.size() > 120)
        trace_.pop_front();
}

void Soak::perform(Act act)
{
    ++done;
    ++counts[actName(act)];
    deepest = std::max(deepest, forms::handlerDepth());
    switch (act) {
    case Act::Source: clickSource(); break;
    case Act::Switch: clickControl(form_->Lblvkl, "switch"); break;
    case Act::Voltammeter: clickControl(form_->Image3, "voltammeter"); break;
    case Act::Anywhere: anywhere(); break;
    case Act::PressRelease: pressRelease(); break;
    case Act::DoubleClick: doubleClick(); break;
    case Act::Burst: burst(); break;
    case Act::SliderKey: sliderKey(); break;
    case Act::SliderClick: sliderClick(); break;
    case Act::SliderDrag: sliderDrag(); break;
    case Act::SliderWheel: sliderWheel(); break;
    case Act::SliderMenu: sliderMenu(); break;
    case Act::Resize: resize(); break;
    case Act::CloseNo: closeWindow(false); break;
    case Act::ClosePosted: closePosted(); break;
    case Act::CloseYes: closeWindow(true); break;
    case Act::Menu: menu(); break;
    case Act::CloseAuthors: closeAuthors(); break;
    case Act::Tab: tab(); break;
    case Act::Idle: {
        const int ms = below(60);
        note(QStringLiteral("idle %1 ms").arg(ms));
        spin(ms);
        break;
    }
    }
}

// A point of the window where `control` is what the mouse would hit: the topmost lightweight
// control there, with no slider or picture box over it.
std::optional<QPoint> Soak::pointOn(const forms::Control& control)
{
    const forms::RectF box = control.bounds();
    const double width = form_->ScaleWidth();
    const double height = form_->ScaleHeight();
    const double left = std::max(0.0, box.left);
    const double top = std::max(0.0, box.top);
    const double right = std::min(width, box.left + box.width);
    const double bottom = std::min(height, box.top + box.height);
    if (right <= left || bottom <= top)
        return std::nullopt;
    QWidget* surface = peerOf(*form_).surface();
    for (int attempt = 0; attempt < 40; ++attempt) {
        const QPoint p(int(std::floor(left + unit() * (right - left))), int(std::floor(top + unit() * (bottom - top))));
        if (form_->controlAt(p.x(), p.y()) == &control && !surface->childAt(p))
            return p;
    }
    return std::nullopt;
}

// The widget a real click at `point` of the window's surface reaches, and the point in it.
QWidget* Soak::widgetAt(QPoint point, QPoint* local)
{
    QWidget* surface = peerOf(*form_).surface();
    QWidget* child = surface->childAt(point);
    QWidget* target = child ? child : surface;
    *local = target->mapFrom(surface, point);
    return target;
}

void Soak::click(QPoint point)
{
    QPoint local;
    QWidget* target = widgetAt(point, &local);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
}

// Whether a click at `point` would start something that holds on: the charges or the answers.
bool Soak::wouldStart(QPoint point)
{
    QWidget* surface = peerOf(*form_).surface();
    if (surface->childAt(point))
        return false;
    const forms::Control* hit = form_->controlAt(point.x(), point.y());
    return hit == &form_->Image3 || (hit == &form_->Image1 && form_->istochnik == 0);
}

void Soak::clickSource()
{
    const auto p = pointOn(form_->Image1);
    if (!p) {
        note(QStringLiteral("source: nowhere to click"));
        if (form_->istochnik == 1 && finishing()) {
            note(QStringLiteral("source switched off by hand"));
            forms::runHandler(form_->Image1.Click);
        }
        return;
    }
    note(QStringLiteral("click source at (%1, %2)").arg(p->x()).arg(p->y()));
    click(*p);
}

void Soak::clickControl(const forms::Control& control, const char* name)
{
    const auto p = pointOn(control);
    if (!p) {
        note(QStringLiteral("%1: nowhere to click").arg(name));
        return;
    }
    note(QStringLiteral("click %1 at (%2, %3)").arg(name).arg(p->x()).arg(p->y()));
    click(*p);
}

void Soak::anywhere()
{
    const int width = int(form_->ScaleWidth());
    const int height = int(form_->ScaleHeight());
    if (width < 1 || height < 1)
        return;
    const QPoint p(below(width), below(height));
    if (forms::handlerDepth() >= deepestStart && wouldStart(p))
        return;
    const forms::Control* hit = form_->controlAt(p.x(), p.y());
    note(QStringLiteral("click at (%1, %2) on %3").arg(p.x()).arg(p.y()).arg(hit ? str(hit->name()) : QStringLiteral("the window")));
    click(p);
}

void Soak::pressRelease()
{
    const int width = int(form_->ScaleWidth());
    const int height = int(form_->ScaleHeight());
    if (width < 1 || height < 1)
        return;
    const QPoint from(below(width), below(height));
    const QPoint to = chance(0.3) ? from : QPoint(below(width), below(height));
    if (forms::handlerDepth() >= deepestStart && wouldStart(from))
        return;
    QPoint local;
    QWidget* target = widgetAt(from, &local);
    QWidget* surface = peerOf(*form_).surface();
    const int hold = below(40);
    note(QStringLiteral("press at (%1, %2), hold %3 ms, release at (%4, %5)")
             .arg(from.x()).arg(from.y()).arg(hold).arg(to.x()).arg(to.y()));
    QTest::mousePress(target, Qt::LeftButton, {}, local);
    userBusy_ = true;
    spin(hold);
    userBusy_ = false;
    // The release goes to the widget that took the press, as the mouse is grabbed.
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(surface, to));
}

// The second click of a double click arrives while the first one's handler may still run.
// Queues tens of clicks at once on the source or the voltammeter: the first starts a run of
// the charges or a reveal, and the rest arrive inside its pauses.
void Soak::burst()
{
    const std::optional<QPoint> p = pointOn(chance(0.5) ? static_cast<forms::Control&>(form_->Image1) : form_->Image3);
    if (!p)
        return;
    const int clicks = 2 * (5 + below(45));
    note(QStringLiteral("%1 clicks at (%2, %3)").arg(clicks).arg(p->x()).arg(p->y()));
    QPoint local;
    QWidget* target = widgetAt(*p, &local);
    for (int i = 0; i < clicks; ++i)
        for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
            QCoreApplication::postEvent(target, new QMouseEvent(type, QPointF(local), target->mapToGlobal(QPointF(local)),
                                                                Qt::LeftButton,
                                                                type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                                                                Qt::NoModifier));
}

void Soak::doubleClick()
{
    const int width = int(form_->ScaleWidth());
    const int height = int(form_->ScaleHeight());
    if (width < 1 || height < 1)
        return;
    std::optional<QPoint> p;
    switch (below(4)) {
    case 0: p = pointOn(form_->Image1); break;
    case 1: p = pointOn(form_->Lblvkl); break;
    case 2: p = pointOn(form_->Image3); break;
    default: p = QPoint(below(width), below(height)); break;
    }
    if (!p || (forms::handlerDepth() >= deepestStart && wouldStart(*p)))
        return;
    note(QStringLiteral("double click at (%1, %2)").arg(p->x()).arg(p->y()));
    QPoint local;
    QPointer<QWidget> target = widgetAt(*p, &local);
    auto second = std::make_shared<bool>(false);
    const auto secondClick = [target, local, second] {
        if (*second || !target)
            return;
        *second = true;
        QTest::mouseDClick(target, Qt::LeftButton, {}, local);
        if (target)
            QTest::mouseRelease(target, Qt::LeftButton, {}, local);
    };
    postUserAction(0, secondClick);
    QTest::mouseClick(target, Qt::LeftButton, {}, local);
    if (!*second && !finishing() && !forms::ending())
        secondClick();
}

forms::HScrollBar* Soak::visibleSlider()
{
    forms::HScrollBar* sliders[] = {&form_->HScroll1, &form_->HScroll2, &form_->HScroll3, &form_->HScroll4};
    forms::HScrollBar* chosen = sliders[below(4)];
    QScrollBar* widget = sliderWidget(*chosen);
    if (!chosen->Visible || !widget->isVisible())
        return nullptr;
    return chosen;
}

void Soak::sliderKey()
{
    forms::HScrollBar* bar = visibleSlider();
    if (!bar)
        return;
    Qt::Key key;
    if (bar == &form_->HScroll1) {
        // The slowdown mostly low, so that the charges move fast; now and then its whole range.
        const double roll = unit();
        key = roll < 0.3 ? Qt::Key_Home : roll < 0.55 ? Qt::Key_Left : roll < 0.85 ? Qt::Key_Right
              : roll < 0.9 ? Qt::Key_PageDown : roll < 0.95 ? Qt::Key_PageUp : Qt::Key_End;
    } else {
        const Qt::Key keys[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp,
                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        key = keys[below(8)];
    }
    note(QStringLiteral("key %1 on %2 at %3").arg(QKeySequence(key).toString(), str(bar->name())).arg(int(bar->Value)));
    QScrollBar* widget = sliderWidget(*bar);
    widget->setFocus(Qt::TabFocusReason);
    QTest::keyClick(widget, key);
}

void Soak::sliderClick()
{
    forms::HScrollBar* bar = visibleSlider();
    if (!bar)
        return;
    QScrollBar* widget = sliderWidget(*bar);
    const QStyle::SubControl parts[] = {QStyle::SC_ScrollBarSubLine, QStyle::SC_ScrollBarAddLine,
                                        QStyle::SC_ScrollBarSubPage, QStyle::SC_ScrollBarAddPage};
    const QRect area = benchtest::sliderPart(widget, parts[below(4)]);
    if (area.isEmpty())
        return;
    const QPoint p(area.left() + below(area.width()), area.top() + below(area.height()));
    note(QStringLiteral("click on %1 at (%2, %3), value %4").arg(str(bar->name())).arg(p.x()).arg(p.y()).arg(int(bar->Value)));
    QTest::mouseClick(widget, Qt::LeftButton, {}, p);
}

void Soak::sliderDrag()
{
    forms::HScrollBar* bar = visibleSlider();
    if (!bar)
        return;
    QScrollBar* widget = sliderWidget(*bar);
    const QRect thumb = benchtest::sliderPart(widget, QStyle::SC_ScrollBarSlider);
    const QRect groove = benchtest::sliderPart(widget, QStyle::SC_ScrollBarGroove);
    if (thumb.isEmpty() || groove.isEmpty())
        return;
    const QPoint from = thumb.center();
    const QPoint to(groove.left() - 10 + below(groove.width() + 20), from.y() + below(9) - 4);
    const int hold = below(30);
    note(QStringLiteral("drag %1 from %2 to %3, hold %4 ms, value %5")
             .arg(str(bar->name())).arg(from.x()).arg(to.x()).arg(hold).arg(int(bar->Value)));
    QTest::mousePress(widget, Qt::LeftButton, {}, from);
    QTest::mouseMove(widget, (from + to) / 2);
    userBusy_ = true;
    spin(hold);
    userBusy_ = false;
    if (!widget->isVisible())
        return;
    QTest::mouseMove(widget, to);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, to);
}

void Soak::sliderWheel()
{
    forms::HScrollBar* bar = visibleSlider();
    if (!bar)
        return;
    QScrollBar* widget = sliderWidget(*bar);
    const int notches = chance(0.5) ? 1 : -1 - below(3);
    const QPointF p(below(std::max(1, widget->width())), below(std::max(1, widget->height())));
    note(QStringLiteral("wheel %1 on %2 at %3").arg(notches).arg(str(bar->name())).arg(int(bar->Value)));
    QWheelEvent event(p, widget->mapToGlobal(p), QPoint(), QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(widget, &event);
}

// The slider's context menu stays open in its own loop; the nested steps then act on it.
void Soak::sliderMenu()
{
    forms::HScrollBar* bar = visibleSlider();
    if (!bar)
        return;
    QScrollBar* widget = sliderWidget(*bar);
    const QPoint p(below(std::max(1, widget->width())), below(std::max(1, widget->height())));
    note(QStringLiteral("context menu of %1 at (%2, %3)").arg(str(bar->name())).arg(p.x()).arg(p.y()));
    QContextMenuEvent event(QContextMenuEvent::Mouse, p, widget->mapToGlobal(p));
    QCoreApplication::sendEvent(widget, &event);
}

void Soak::popupStep(QWidget* popup)
{
    auto* menu = qobject_cast<QMenu*>(popup);
    QList<QAction*> choices;
    if (menu)
        for (QAction* action : menu->actions())
            if (!action->isSeparator() && action->isEnabled() && action->isVisible())
                choices << action;
    if (!menu || choices.isEmpty() || chance(0.25) || finishing()) {
        note(QStringLiteral("context menu dismissed"));
        QTest::keyClick(popup, Qt::Key_Escape);
        return;
    }
    QAction* action = choices[below(int(choices.size()))];
    note(QStringLiteral("context menu: %1").arg(action->text()));
    menu->setActiveAction(action);
    QTest::keyClick(menu, Qt::Key_Return);
}

void Soak::resize()
{
    const double roll = unit();
    int width;
    if (roll < 0.02)
        width = 0;
    else if (roll < 0.04)
        width = 1;
    else if (roll < 0.07)
        width = 2 + below(60);
    else if (roll < 0.08)
        width = 4000;
    else if (roll < 0.1)
        width = 1400 + below(2600);
    else
        width = 300 + below(1000);
    const int height = chance(0.05) ? below(10) : 150 + below(700);
    note(QStringLiteral("resize to %1 × %2").arg(width).arg(height));
    form_->peer().resizeClient(width, height);
}

void Soak::closeWindow(bool yes)
{
    note(yes ? QStringLiteral("close box, answer Yes") : QStringLiteral("close box, answer No"));
    answerYes_ = yes;
    peerOf(*form_).window()->close();
    answerYes_ = false;
}

void Soak::closePosted()
{
    note(QStringLiteral("close box clicked, to arrive later"));
    QPointer<QWidget> window = peerOf(*form_).window();
    postUserAction(below(80), [this, window] {
        if (!window)
            return;
        note(QStringLiteral("close request arrives, answer No"));
        window->close();
    });
}

void Soak::menu()
{
    QMenuBar* bar = peerOf(*form_).window()->menuBar();
    QList<QAction*> items;
    for (QAction* top : bar->actions())
        if (top->menu())
            for (QAction* item : top->menu()->actions())
                if (!item->isSeparator() && item->isVisible())
                    items << item;
    if (items.isEmpty())
        return;
    QAction* item = items[below(int(items.size()))];
    note(QStringLiteral("menu %1").arg(item->text()));
    item->trigger();
}

void Soak::closeAuthors()
{
    note(QStringLiteral("authors window closed"));
    peerOf(form_->Form2()).window()->close();
}

void Soak::tab()
{
    QWidget* window = peerOf(*form_).window();
    QWidget* focus = window->focusWidget() ? window->focusWidget() : window;
    note(QStringLiteral("tab"));
    QTest::keyClick(focus, Qt::Key_Tab);
}

// A message box is open while this runs: time passes (the waits' timers tick) and nothing
// else reaches the bench; then the student answers.
void Soak::boxShown(const benchtest::Message& message)
{
    ++boxesOpen_;
    note(QStringLiteral("box \"%1\"").arg(str(message.title)));
    if (message.title == texts::overloadTitle)
        ++overloads;
    else if (message.title == texts::exitTitle)
        ++exitQuestions;
    else if (message.title == texts::aboutTitle)
        ++aboutBoxes;
    if (message.style == forms::vbYesNo)
        boxes_.answer = answerYes_ ? forms::vbYes : forms::vbNo;
    else
        boxes_.answer = forms::vbOK;
    const int open = below(4) == 0 ? below(40) : 0;
    if (open > 0)
        spin(open);
    --boxesOpen_;
}

void Soak::check(bool outer)
{
    QString problem = benchProblem(*form_, outer, sourceClicks_ == 0, boxesOpen_);
    if (problem.isEmpty() && outer)
        problem = fresh_.problem(*form_);
    if (!problem.isEmpty())
        fail(problem);
}

void Soak::fail(const QString& what)
{
    if (!failure.isEmpty())
        return;
    QStringList lines{QStringLiteral("seed %1, action %2 of %3, session %4: %5")
                          .arg(seed_).arg(done).arg(budget_).arg(sessions).arg(what),
                      QStringLiteral("replay: BENCH_SOAK_SEED=%1 BENCH_SOAK_ACTIONS=%2").arg(seed_).arg(budget_),
                      QStringLiteral("last actions:")};
    for (const QString& line : trace_)
        lines << QStringLiteral("  ") + line;
    failure = lines.join('\n');
    qWarning("%s", qPrintable(failure));
}

std::optional<quint32> seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("BENCH_SOAK_SEED").toUInt(&ok);
    return ok ? std::optional<quint32>(seed) : std::nullopt;
}

int actionsPerSeed()
{
    bool ok = false;
    const int actions = qEnvironmentVariableIntValue("BENCH_SOAK_ACTIONS", &ok);
    return ok && actions > 0 ? actions : defaultActions;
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

    // Random use: one fixed seed and one from the clock (or the one BENCH_SOAK_SEED names).
    void randomUse_data()
    {
        QTest::addColumn<quint32>("seed");
        if (const auto seed = seedFromEnvironment()) {
            QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(*seed))) << *seed;
            return;
        }
        const auto clockSeed = quint32(QDateTime::currentMSecsSinceEpoch() % 1000000007);
        QTest::newRow("fixed seed") << fixedSeed;
        QTest::newRow(qPrintable(QStringLiteral("seed from the clock %1").arg(clockSeed))) << clockSeed;
    }

    void randomUse()
    {
        QFETCH(quint32, seed);
        const int actions = actionsPerSeed();
        qInfo("soak: seed %u, %d actions (replay: BENCH_SOAK_SEED=%u BENCH_SOAK_ACTIONS=%d)", seed, actions, seed, actions);
        QElapsedTimer clock;
        clock.start();
        Soak soak(seed, actions);
        soak.run();
        QStringList kinds;
        for (const auto& [name, count] : soak.counts)
            kinds << QStringLiteral("%1 %2").arg(name).arg(count);
        qInfo("soak: seed %u: %d actions in %d sessions, %.1f s; deepest nesting %d; boxes: %d overload, %d exit, %d about",
              seed, soak.done, soak.sessions, clock.elapsed() / 1000.0, soak.deepest, soak.overloads, soak.exitQuestions,
              soak.aboutBoxes);
        qInfo("soak: actions by kind: %s", qPrintable(kinds.join(QStringLiteral(", "))));
#if defined(__SANITIZE_ADDRESS__)
        const char* measure = " (AddressSanitizer holds freed memory back: no figure for the program)";
#else
        const char* measure = "";
#endif
        qInfo("soak: memory: RSS %ld kB after warm-up, %ld kB at the end, growth %ld kB; heap in use %ld kB, %ld kB, "
              "growth %ld kB%s",
              soak.rssWarm, soak.rssEnd, soak.rssEnd - soak.rssWarm, soak.heapWarm, soak.heapEnd,
              soak.heapEnd - soak.heapWarm, measure);
        QVERIFY2(soak.failure.isEmpty(), qPrintable(soak.failure));
        // Bursts of clicks nest nothing: the handlers stay within the depth the soak itself
        // lets nested runs and reveals start at.
        QVERIFY2(soak.deepest <= deepestStart + 2, qPrintable(QStringLiteral("nested %1 deep").arg(soak.deepest)));
    }
};

QTEST_MAIN(TestSoak)
#include "tst_soak.moc"
