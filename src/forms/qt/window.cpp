#include "forms/qt/window.h"

#include "forms/arrangement.h"
#include "forms/controls.h"
#include "forms/form.h"
#include "forms/qt/paint_controls.h"
#include "forms/qt/widgets.h"
#include "forms/runtime.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QGuiApplication>
#include <QTimer>
#include <QToolTip>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <utility>

namespace forms::qt {

SurfaceWidget::SurfaceWidget(Form& form, QWidget* parent) : QWidget(parent), form_(form)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(false);
}

namespace {

// The region's own rectangles, cut into pieces at most `tallestPatch` rows tall. Each is
// painted clipped to itself: the painter copies a rectangle inside its clip at full speed, but
// blends one that crosses the clip's edge span by span, at several times the cost.
std::vector<QRect> patchesOf(const QRegion& area)
{
    // Qt hands the blending of a patch taller than about 96 rows to its thread pool, and
    // waking those threads for every repaint costs more than the blending itself.
    constexpr int tallestPatch = 64;
    std::vector<QRect> patches;
    for (const QRect& rect : area)
        for (int top = rect.top(); top <= rect.bottom(); top += tallestPatch)
            patches.emplace_back(rect.left(), top, rect.width(), std::min(tallestPatch, rect.bottom() + 1 - top));
    return patches;
}

} // namespace

void SurfaceWidget::paintArea(QPainter& painter, const QRegion& area)
{
    const std::vector<QRect> patches = patchesOf(area);
    for (const QRect& patch : patches) {
        painter.setClipRect(patch);
        canvas_.paint(painter, QRectF(patch));
    }
    const double k = form_.pixelsPerUnit();
    for (const Form::Painted& painted : form_.paintOrder()) {
        // Clipped to its own share of the region: a long line or a label crossed by few of
        // its rectangles is drawn against a simpler clip.
        const RectF& r = painted.reach;
        const QRegion share = area.intersected(QRectF(r.left, r.top, r.width, r.height).toAlignedRect());
        if (share.isEmpty())
            continue;
        painter.setClipRegion(share);
        paintControl(painter, *painted.control, k);
    }
}

void SurfaceWidget::paintEvent(QPaintEvent* event)
{
    // On a screen of another density the layers follow, their drawing rescaled.
    canvas_.resize(size(), devicePixelRatioF(), form_.BackColor);
    QPainter painter(this);
    // Only the patches that changed, not the rectangle round them all: the moving charges
    // change many small patches far apart, and repainting everything between them would
    // keep the processor busy.
    paintArea(painter, event->region());
}

QImage SurfaceWidget::grab()
{
    const qreal ratio = devicePixelRatioF();
    QImage image(QSize(std::max(1, int(std::ceil(width() * ratio))), std::max(1, int(std::ceil(height() * ratio)))),
                 QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    paintArea(painter, QRegion(rect()));
    return image;
}

void SurfaceWidget::resizeEvent(QResizeEvent*)
{
    canvas_.resize(size(), devicePixelRatioF(), form_.BackColor);
    if (ownResizes_ > 0)
        form_.clientResized();
    else
        QTimer::singleShot(0, this, [this] { form_.clientResized(); });
}

void SurfaceWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        form_.mousePressed(event->position().x(), event->position().y());
}

void SurfaceWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        form_.mouseReleased(event->position().x(), event->position().y());
}

// The second press of a double-click is a double-click, not a press: no control handles
// one, so a double-click clicks once.
void SurfaceWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
}

bool SurfaceWidget::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        auto* help = static_cast<QHelpEvent*>(event);
        const Control* control = form_.controlAt(help->pos().x(), help->pos().y());
        if (control && !control->ToolTipText.empty())
            QToolTip::showText(help->globalPos(), QString::fromStdString(control->ToolTipText), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

FormWindow::FormWindow(Form& form) : form_(form) { }

void FormWindow::moveFrame(int left, int top)
{
    if (isVisible()) {
        askedFrame_.reset();
    } else {
        // A window opening larger than the screen keeps its top-left corner, with the title
        // bar and the menu, on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        left = std::max(left, screen.left());
        top = std::max(top, screen.top());
        askedFrame_ = QRect(QPoint(left, top), frameGeometry().size());
    }
    move(left, top);
}

void FormWindow::fixSize(bool fixed)
{
    if (fixed) {
        maximisedWhenFixed_ = isMaximized();
        if (maximisedWhenFixed_)
            heldPlace_ = geometry().topLeft();
        setFixedSize(size());
        return;
    }
    heldPlace_.reset();
    setMinimumSize(smallest_);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    if (std::exchange(maximisedWhenFixed_, false))
        setWindowState(windowState() | Qt::WindowMaximized);
}

void FormWindow::setSmallestSize(QSize smallest)
{
    smallest_ = smallest;
    if (maximumSize() == QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        setMinimumSize(smallest_);
}

void FormWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (heldPlace_) {
        // Back where it was held, and no longer maximised: the window manager has done with it,
        // and the user may move it from here on.
        if (geometry().topLeft() == *heldPlace_) {
            if (!isMaximized())
                heldPlace_.reset();
        } else {
            setGeometry(QRect(*heldPlace_, size()));
        }
        return;
    }
    const QRect framed = frameGeometry();
    if (!askedFrame_ || framed.size() == size())
        return;
    const QPoint centre = askedFrame_->topLeft() + QPoint(askedFrame_->width() / 2, askedFrame_->height() / 2);
    askedFrame_.reset();
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = centre - QPoint(framed.width() / 2, framed.height() / 2);
    move(std::max(corner.x(), screen.left()), std::max(corner.y(), screen.top()));
}

// Keys no control took: a menu's access key (in either keyboard layout), F10 for the menu bar,
// and Escape, which closes a window that asks for it as a dialog box does.
void FormWindow::keyPressEvent(QKeyEvent* event)
{
    QMenuBar* bar = menuWidget() ? menuBar() : nullptr;
    if (openMenuByAccessKey(bar, *event)) {
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_F10 && event->modifiers() == Qt::NoModifier && bar && !bar->actions().isEmpty()) {
        openMenu(bar, bar->actions().front());
        event->accept();
        return;
    }
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && form_.EscapeCloses) {
        close();
        event->accept();
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void FormWindow::closeEvent(QCloseEvent* event)
{
    if (form_.closeRequested())
        event->accept();
    else
        event->ignore();
}

QtWindowPeer::QtWindowPeer(Form& form) : form_(form), window_(new FormWindow(form))
{
    surface_ = new SurfaceWidget(form, window_);
    window_->setCentralWidget(surface_);
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    inputControls_ = std::make_unique<QtInputControls>(surface_);
}

QtWindowPeer::~QtWindowPeer()
{
    delete window_;
}

// Notes the tiles a drawing touched; the window is asked once, when the event loop next
// turns, to repaint them all. The many small figures drawn between two repaints (the moving
// charges) then make a few strips to mark and paint instead of a scatter of rectangles.
void QtWindowPeer::update(const QRectF& area)
{
    // Cut to the surface before rounding to whole pixels: a shape may reach far beyond any int.
    const QRect touched = (area.adjusted(-1, -1, 1, 1) & QRectF(surface_->rect())).toAlignedRect();
    if (touched.isEmpty())
        return;
    if (dirtyLogicalTiles_.size() != surface_->size() && dirtyLogicalTiles_.reset(surface_->size())) {
        // A new size: whatever was noted before is repainted whole.
        surface_->update();
    }
    dirtyLogicalTiles_.mark(touched);
    if (!flushPending_) {
        flushPending_ = true;
        QTimer::singleShot(0, surface_, [this] { flushUpdates(); });
    }
}

// Asks the window to repaint the noted tiles, joined into runs along each row.
void QtWindowPeer::flushUpdates()
{
    flushPending_ = false;
    QRegion region;
    for (const QRect& run : dirtyLogicalTiles_.takeRuns())
        region += run;
    surface_->update(region);
}

Layers& QtWindowPeer::layers()
{
    return surface_->canvas();
}

void QtWindowPeer::setCaption(const std::string& caption)
{
    window_->setWindowTitle(QString::fromStdString(caption));
}

void QtWindowPeer::setSizable(bool sizable)
{
    const SurfaceWidget::OwnResize own(surface_);
    window_->fixSize(!sizable);
}

void QtWindowPeer::setIcon(const std::string& resource)
{
    window_->setWindowIcon(QIcon(QStringLiteral(":/") + QString::fromStdString(resource)));
}

void QtWindowPeer::setTitleBarBoxes(bool minimize, bool maximize)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (minimize)
        flags |= Qt::WindowMinimizeButtonHint;
    if (maximize)
        flags |= Qt::WindowMaximizeButtonHint;
    window_->setWindowFlags(flags);
}

RectF QtWindowPeer::frame() const
{
    const QRect f = window_->frameGeometry();
    return {double(f.x()), double(f.y()), double(f.width()), double(f.height())};
}

void QtWindowPeer::moveFrame(double left, double top)
{
    window_->moveFrame(int(std::lround(left)), int(std::lround(top)));
}

void QtWindowPeer::resizeFrame(double width, double height)
{
    const SurfaceWidget::OwnResize own(surface_);
    const QRect outer = window_->frameGeometry();
    const QSize inner = window_->size();
    window_->resize(std::max(0, int(std::lround(width)) - (outer.width() - inner.width())),
                    std::max(0, int(std::lround(height)) - (outer.height() - inner.height())));
}

void QtWindowPeer::resizeClient(double width, double height)
{
    const SurfaceWidget::OwnResize own(surface_);
    designClient_ = QSize(int(std::lround(width)), int(std::lround(height)));
    const int menuHeight = window_->menuWidget() ? window_->menuBar()->sizeHint().height() : 0;
    const QSize whole(designClient_.width(), designClient_.height() + menuHeight);
    window_->setSmallestSize(window_->smallestSize().boundedTo(whole));
    window_->resize(whole);
    surface_->resize(designClient_);
    surface_->canvas().resize(designClient_, surface_->devicePixelRatioF(), form_.BackColor);
}

double QtWindowPeer::clientWidth() const
{
    return surface_->width();
}

double QtWindowPeer::clientHeight() const
{
    return surface_->height();
}

bool QtWindowPeer::isShown() const
{
    return window_->isVisible();
}

void QtWindowPeer::show()
{
    const SurfaceWidget::OwnResize own(surface_);
    if (!smallestSet_) {
        // The form's smallest client area, but never more than the program has made it.
        smallestSet_ = true;
        const int menuHeight = window_->menuWidget() ? window_->menuBar()->sizeHint().height() : 0;
        const QSize smallest(int(std::ceil(form_.MinClientWidth)), int(std::ceil(form_.MinClientHeight)) + menuHeight);
        window_->setSmallestSize(smallest.boundedTo(window_->size()));
    }
    window_->show();
}

void QtWindowPeer::hide()
{
    window_->hide();
}

namespace {

RectF rectF(const QRect& r)
{
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

} // namespace

void QtWindowPeer::arrangeWith(WindowPeer& mainPeer, bool mainMayMove, double clientWidth, double clientHeight,
                               const std::string&)
{
    auto& main = dynamic_cast<QtWindowPeer&>(mainPeer);
    FormWindow* mainWindow = main.window_;
    const QScreen* screen = mainWindow->screen() ? mainWindow->screen() : QGuiApplication::primaryScreen();
    const QRect mainFrame = mainWindow->frameGeometry();
    const QRect mainInner = mainWindow->geometry();
    // The window manager frames both windows alike; this one may not be framed yet.
    const QMargins decoration(mainInner.left() - mainFrame.left(), mainInner.top() - mainFrame.top(),
                              mainFrame.right() - mainInner.right(), mainFrame.bottom() - mainInner.bottom());
    const int menuHeight = window_->height() - surface_->height();
    const double frameWidth = clientWidth + decoration.left() + decoration.right();
    const double frameHeight = clientHeight + menuHeight + decoration.top() + decoration.bottom();
    const bool mayMove = mainMayMove && !mainWindow->isMaximized() && !mainWindow->isFullScreen();
    const ArrangedFrames frames =
        arrange(rectF(screen->availableGeometry()), rectF(mainFrame), mayMove, frameWidth, frameHeight);
    if (frames.how != Arrangement::OneAtATime && mayMove)
        main.moveFrame(frames.main.left, frames.main.top);
    const SurfaceWidget::OwnResize own(surface_);
    const QRect companion = QRectF(frames.companion.left, frames.companion.top, frames.companion.width,
                                   frames.companion.height)
                                .toRect()
                                .marginsRemoved(decoration);
    window_->setGeometry(companion);
}

void QtWindowPeer::activate()
{
    if (window_->isMinimized())
        window_->showNormal();
    window_->raise();
    window_->activateWindow();
}

bool QtWindowPeer::isActive() const
{
    return window_->isActiveWindow();
}

void QtWindowPeer::invalidate(const RectF& area)
{
    update(QRectF(area.left, area.top, area.width, area.height));
}

namespace {

void addItems(QMenu* menu, const MenuItem& parent, std::map<const MenuItem*, QAction*>& checkable)
{
    for (MenuItem* item : parent.items()) {
        if (!item->Visible)
            continue;
        if (item->Caption == "-") {
            menu->addSeparator();
            continue;
        }
        if (!item->items().empty()) {
            addItems(menu->addMenu(QString::fromStdString(item->Caption)), *item, checkable);
            continue;
        }
        QAction* action = menu->addAction(QString::fromStdString(item->Caption));
        QList<QKeySequence> keys;
        for (const std::string* key : {&item->Shortcut, &item->SecondShortcut})
            if (!key->empty())
                keys << QKeySequence(QString::fromStdString(*key));
        action->setShortcuts(keys);
        if (item->ShortcutEverywhere)
            action->setShortcutContext(Qt::ApplicationShortcut);
        if (item->Checkable) {
            action->setCheckable(true);
            action->setChecked(item->checked());
            checkable[item] = action;
        }
        // Qt turns a checkable action's mark over as it is triggered; the item's own mark,
        // which its handler sets, is the one shown.
        QObject::connect(action, &QAction::triggered, menu, [item, action] {
            if (item->Checkable)
                action->setChecked(item->checked());
            if (item->Click)
                runHandler(item->Click);
        });
    }
}

} // namespace

void QtWindowPeer::buildMenus()
{
    if (form_.menus().empty())
        return;
    QMenuBar* bar = window_->menuBar();
    bar->clear();
    checkable_.clear();
    for (MenuItem* top : form_.menus()) {
        if (!top->Visible)
            continue;
        QMenu* menu = bar->addMenu(QString::fromStdString(top->Caption));
        menu->setObjectName(QString::fromStdString(top->name()));
        menu->installEventFilter(&menuKeys_);
        addItems(menu, *top, checkable_);
    }
    if (!designClient_.isEmpty() && !window_->isVisible())
        resizeClient(designClient_.width(), designClient_.height());
}

void QtWindowPeer::showChecked(const MenuItem& item)
{
    if (const auto found = checkable_.find(&item); found != checkable_.end())
        found->second->setChecked(item.checked());
}

void QtWindowPeer::setTabOrder(const std::vector<ControlPeer*>& order)
{
    QWidget* previous = nullptr;
    for (ControlPeer* peer : order) {
        auto* widget = dynamic_cast<QWidget*>(peer);
        if (!widget)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

std::unique_ptr<ScrollBarPeer> QtWindowPeer::createScrollBar(HScrollBar& bar)
{
    return std::make_unique<QtScrollBar>(bar, surface_);
}

std::unique_ptr<PictureBoxPeer> QtWindowPeer::createPictureBox(PictureBox& box)
{
    return std::make_unique<QtPictureBox>(box, surface_);
}

std::unique_ptr<ControlPeer> QtWindowPeer::createStandIn(Control& control)
{
    return std::make_unique<QtStandIn>(control, surface_);
}

} // namespace forms::qt
