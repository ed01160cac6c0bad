#include "forms/qt/widgets.h"

#include "forms/controls.h"
#include "forms/form.h"
#include "forms/runtime.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QStyleOptionSlider>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace forms::qt {

namespace {

QRect pixelRect(const Control& control)
{
    const RectF r = control.pixelRect();
    return QRect(int(r.left), int(r.top), int(r.width), int(r.height));
}

// The classic focus mark: a dotted rectangle one device pixel wide, just inside `area`.
void drawFocusMark(QPainter& painter, const QRect& area, const QColor& color)
{
    QPen pen(color, 0);
    pen.setDashPattern({1, 1});
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5));
}

// Over a picture of any colours: the dotted mark in black on a white dotted mark's gaps.
void drawFocusMarkOverPicture(QPainter& painter, const QRect& area)
{
    drawFocusMark(painter, area, Qt::white);
    QPen pen(Qt::black, 0);
    pen.setDashPattern({1, 1});
    pen.setDashOffset(1);
    painter.setPen(pen);
    painter.drawRect(QRectF(area).adjusted(1.5, 1.5, -1.5, -1.5));
}

} // namespace

QtScrollBar::QtScrollBar(HScrollBar& bar, QWidget* parent) : QScrollBar(Qt::Horizontal, parent), bar_(bar)
{
    setTracking(false);
    setInvertedControls(false);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (!syncing_)
            runHandler([this, value] { bar_.userSetValue(value); });
    });
    sync();
}

void QtScrollBar::sync()
{
    syncing_ = true;
    setRange(bar_.Min, bar_.Max);
    setSingleStep(bar_.SmallChange);
    setPageStep(bar_.LargeChange);
    setValue(bar_.Value);
    setGeometry(pixelRect(bar_));
    setToolTip(QString::fromStdString(bar_.ToolTipText));
    setVisible(bar_.Visible);
    syncing_ = false;
    announced_.update(this, bar_);
}

const Control& QtScrollBar::control() const
{
    return bar_;
}

void QtScrollBar::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}

bool QtScrollBar::hasFocus() const
{
    return QWidget::hasFocus();
}

bool QtScrollBar::event(QEvent* event)
{
    // A slider without a tooltip of its own shows none, not the tooltip of the picture beneath.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        QToolTip::hideText();
        event->accept();
        return true;
    }
    return QScrollBar::event(event);
}

void QtScrollBar::keyPressEvent(QKeyEvent* event)
{
    SliderKey key;
    switch (event->key()) {
    case Qt::Key_Left: key = SliderKey::Left; break;
    case Qt::Key_Up: key = SliderKey::Up; break;
    case Qt::Key_Right: key = SliderKey::Right; break;
    case Qt::Key_Down: key = SliderKey::Down; break;
    case Qt::Key_PageUp: key = SliderKey::PageUp; break;
    case Qt::Key_PageDown: key = SliderKey::PageDown; break;
    case Qt::Key_Home: key = SliderKey::Home; break;
    case Qt::Key_End: key = SliderKey::End; break;
    default: QScrollBar::keyPressEvent(event); return;
    }
    event->accept();
    setValue(bar_.valueForKey(key));
}

// One notch of the wheel is one arrow click: a step of the small change, towards the
// minimum when the wheel turns up (or left), and one change for the bench.
void QtScrollBar::wheelEvent(QWheelEvent* event)
{
    event->accept();
    const QPoint delta = event->angleDelta();
    wheelRest_ += delta.y() != 0 ? delta.y() : delta.x();
    constexpr int notch = 120;
    while (wheelRest_ >= notch || wheelRest_ <= -notch) {
        const bool towardsMinimum = wheelRest_ > 0;
        wheelRest_ += towardsMinimum ? -notch : notch;
        triggerAction(towardsMinimum ? SliderSingleStepSub : SliderSingleStepAdd);
    }
}

// A press on an arrow or the track repeats its step while the button is held. A change may
// open a modal box, which takes the button's release: the press then ends at once, so that
// no further step reaches the bench behind the box or after it.
void QtScrollBar::timerEvent(QTimerEvent* event)
{
    const bool held = QGuiApplication::mouseButtons().testFlag(Qt::LeftButton);
    if (repeatAction() != SliderNoAction && (QApplication::activeModalWidget() || !held)) {
        const QPointF at = mapFromGlobal(QCursor::pos());
        QMouseEvent release(QEvent::MouseButtonRelease, at, mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QCoreApplication::sendEvent(this, &release);
        setRepeatAction(SliderNoAction);
        return;
    }
    QScrollBar::timerEvent(event);
}

void QtScrollBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus())
        return;
    // On the thumb, or on the whole track where the thumb is too small to hold the mark.
    QStyleOptionSlider option;
    initStyleOption(&option);
    QRect area = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
    if (area.width() < 6 || area.height() < 6)
        area = style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, this);
    QPainter painter(this);
    drawFocusMark(painter, area, Qt::black);
}

QtPictureBox::QtPictureBox(PictureBox& box, QWidget* parent) : QFrame(parent), box_(box)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_OpaquePaintEvent);
    sync();
}

void QtPictureBox::sync()
{
    setGeometry(pixelRect(box_));
    canvas_.resize(contentsRect().size(), devicePixelRatioF(), box_.BackColor);
    setToolTip(QString::fromStdString(box_.ToolTipText));
    setVisible(box_.Visible);
    announced_.update(this, box_);
}

const Control& QtPictureBox::control() const
{
    return box_;
}

Layers& QtPictureBox::layers()
{
    return canvas_;
}

void QtPictureBox::invalidate(const RectF& area)
{
    // Cut to the box before rounding to whole pixels: a shape may reach far beyond any int.
    const QRectF touched(area.left, area.top, area.width, area.height);
    const QRectF shown = touched.translated(contentsRect().topLeft()).adjusted(-1, -1, 1, 1) & QRectF(rect());
    if (!touched.isEmpty() && !shown.isEmpty())
        update(shown.toAlignedRect());
}

void QtPictureBox::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}

bool QtPictureBox::hasFocus() const
{
    return QWidget::hasFocus();
}

double QtPictureBox::clientWidth() const
{
    return contentsRect().width();
}

double QtPictureBox::clientHeight() const
{
    return contentsRect().height();
}

void QtPictureBox::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const QRect inside = contentsRect();
        painter.setClipRect(inside);
        painter.translate(inside.topLeft());
        canvas_.paint(painter, QRectF(event->rect().translated(-inside.topLeft())).intersected(QRectF(QPointF(0, 0), inside.size())));
        if (hasFocus()) {
            const Color back = box_.BackColor;
            const int lightness = redOf(back) + greenOf(back) + blueOf(back);
            drawFocusMark(painter, QRect(QPoint(0, 0), inside.size()), lightness < 3 * 128 ? Qt::white : Qt::black);
        }
    }
    QFrame::paintEvent(event);
}

// The box takes every click that lands on it and does nothing with it: a click never passes
// through to the picture beneath.
void QtPictureBox::mousePressEvent(QMouseEvent* event)
{
    event->accept();
}

void QtPictureBox::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
}

void QtPictureBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

void QtPictureBox::wheelEvent(QWheelEvent* event)
{
    event->accept();
}

void QtPictureBox::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    canvas_.resize(contentsRect().size(), devicePixelRatioF(), box_.BackColor);
}

QtStandIn::QtStandIn(Control& control, QWidget* parent) : QWidget(parent), control_(control)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(control.TabStop ? Qt::TabFocus : Qt::NoFocus);
    sync();
}

void QtStandIn::sync()
{
    setGeometry(pixelRect(control_));
    setVisible(control_.Visible);
    announced_.update(this, control_);
}

void QtStandIn::setFocus()
{
    QWidget::setFocus(Qt::OtherFocusReason);
}

bool QtStandIn::hasFocus() const
{
    return QWidget::hasFocus();
}

const Control& QtStandIn::control() const
{
    return control_;
}

void QtStandIn::paintEvent(QPaintEvent*)
{
    if (!hasFocus())
        return;
    QPainter painter(this);
    drawFocusMarkOverPicture(painter, rect());
}

// Space or Enter clicks the control, as they press a focused button.
void QtStandIn::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (!event->isAutoRepeat())
            control_.owner().keyboardClick(control_);
        event->accept();
        return;
    default: QWidget::keyPressEvent(event);
    }
}

void QtStandIn::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    update();
}

void QtStandIn::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    update();
}

QtTimer::QtTimer(Timer& timer) : timer_(timer)
{
    clock_.setSingleShot(true);
    clock_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock_, &QTimer::timeout, [this] { fire(); });
}

QtTimer::~QtTimer()
{
    *alive_ = false;
}

void QtTimer::arm()
{
    if (!running_ || inHandler_)
        return;
    using namespace std::chrono;
    const auto left = ceil<milliseconds>(std::max(Clock::duration::zero(), due_ - Clock::now()));
    clock_.start(left);
}

// Starts the countdown afresh: the first tick comes one interval from now. An interval of 0
// ticks at every turn of the event loop, as a Qt timer of 0 does.
void QtTimer::start(int milliseconds)
{
    interval_ = std::chrono::milliseconds(std::max(0, milliseconds));
    running_ = true;
    due_ = Clock::now() + interval_;
    arm();
}

// Stops the ticks; none that has fallen due is delivered afterwards.
void QtTimer::stop()
{
    running_ = false;
    clock_.stop();
}

// Delivers a tick that has fallen due, after working out when the next one is due.
void QtTimer::fire()
{
    if (!running_)
        return;
    const Clock::time_point now = Clock::now();
    due_ += interval_;
    if (due_ <= now)
        due_ = now + interval_;
    inHandler_ = true;
    const std::shared_ptr<bool> alive = alive_;
    timer_.elapsed();
    if (!*alive)
        return;
    inHandler_ = false;
    arm();
}

} // namespace forms::qt
