#include "forms/qt/accessibility.h"

#include "forms/qt/window.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QStringList>
#include <QTimer>
#include <QWidget>

#include <utility>
#include <vector>

namespace forms::qt {

namespace {

QAccessible::Role roleOf(AccessibleRole role)
{
    switch (role) {
    case AccessibleRole::Slider: return QAccessible::Slider;
    case AccessibleRole::ToggleButton:
    case AccessibleRole::Button: return QAccessible::Button;
    case AccessibleRole::Picture: return QAccessible::Graphic;
    case AccessibleRole::Meter:
    case AccessibleRole::Text: return QAccessible::StaticText;
    case AccessibleRole::None: break;
    }
    return QAccessible::NoRole;
}

// The name a screen reader reads when the control takes the focus: its name and what it shows.
QString spokenName(const Control& control)
{
    const QString name = QString::fromStdString(control.Access.get().name);
    const QString value = QString::fromStdString(control.accessibleValue());
    // A label named by its own text is read once.
    if (value.isEmpty() || value == name)
        return name;
    if (name.isEmpty())
        return value;
    return name + ", " + value;
}

// A control as assistive technology sees it: its Access's role, its name with its value, the
// value alone as the description, a toggle button's state, and a slider's range and value.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ControlAccessible(QWidget* widget, const Control& control)
        : QAccessibleWidget(widget, roleOf(control.Access.get().role)), control_(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return spokenName(control_);
        case QAccessible::Description:
        case QAccessible::Value: return QString::fromStdString(control_.accessibleValue());
        default: return QAccessibleWidget::text(t);
        }
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        if (control_.Access.get().role == AccessibleRole::ToggleButton) {
            state.checkable = true;
            state.checked = control_.Access.get().pressed;
            state.pressed = control_.Access.get().pressed;
        }
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface && slider())
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QVariant currentValue() const override { return slider()->value(); }
    void setCurrentValue(const QVariant&) override { }
    QVariant maximumValue() const override { return slider()->maximum(); }
    QVariant minimumValue() const override { return slider()->minimum(); }
    QVariant minimumStepSize() const override { return slider()->singleStep(); }

private:
    QAbstractSlider* slider() const { return qobject_cast<QAbstractSlider*>(widget()); }
    const Control& control_;
};

// A window's drawing surface, whose children are the controls' widgets: a hidden control is not
// there for assistive technology, as it is not there on the screen.
class SurfaceAccessible : public QAccessibleWidget {
public:
    explicit SurfaceAccessible(QWidget* surface) : QAccessibleWidget(surface, QAccessible::Client) { }

    int childCount() const override { return int(shownChildren().size()); }

    QAccessibleInterface* child(int index) const override
    {
        const QList<QWidget*> shown = shownChildren();
        return index >= 0 && index < shown.size() ? QAccessible::queryAccessibleInterface(shown.at(index)) : nullptr;
    }

    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* widget = child ? qobject_cast<QWidget*>(child->object()) : nullptr;
        return int(shownChildren().indexOf(widget));
    }

private:
    QList<QWidget*> shownChildren() const
    {
        QList<QWidget*> shown;
        for (QObject* object : widget()->children())
            if (auto* child = qobject_cast<QWidget*>(object); child && !child->isWindow() && !child->isHidden())
                shown << child;
        return shown;
    }
};

constexpr const char* announcementName = "announcement";

// A window's announcements: a notification that appears with what changed. What changes in one
// turn of the event loop is told at once, after it, in the order it changed, each control's
// latest news only.
class Announcement : public QWidget {
public:
    explicit Announcement(QWidget* window) : QWidget(window)
    {
        setObjectName(announcementName);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
        after_.setSingleShot(true);
        after_.setInterval(0);
        connect(&after_, &QTimer::timeout, this, [this] { tell(); });
    }

    static Announcement& of(QWidget* window)
    {
        auto* found = window->findChild<Announcement*>(announcementName, Qt::FindDirectChildrenOnly);
        return found ? *found : *new Announcement(window);
    }

    void add(const QWidget* source, const QString& text)
    {
        std::erase_if(news_, [source](const auto& item) { return item.first == source; });
        news_.emplace_back(source, text);
        after_.start();
    }

private:
    void tell()
    {
        QStringList texts;
        for (const auto& item : news_)
            texts << item.second;
        news_.clear();
        hide();
        setAccessibleName(texts.join(". "));
        show();
    }

    std::vector<std::pair<const QWidget*, QString>> news_;
    QTimer after_;
};

QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && dynamic_cast<Announcement*>(object))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    if (widget && dynamic_cast<SurfaceWidget*>(object))
        return new SurfaceAccessible(widget);
    auto* shown = dynamic_cast<ControlWidget*>(object);
    if (!widget || !shown || shown->control().Access.get().role == AccessibleRole::None)
        return nullptr;
    return new ControlAccessible(widget, shown->control());
}

} // namespace

void installAccessibility()
{
    QAccessible::installFactory(controlInterface);
}

void announce(QWidget* window, const QString& text)
{
    if (QAccessible::isActive())
        Announcement::of(window).add(nullptr, text);
}

void ChangeAnnouncer::update(QWidget* widget, const Control& control)
{
    const Accessible& access = control.Access.get();
    const std::string value = control.accessibleValue();
    const bool shown = control.Visible;
    if (told_ && access == access_ && value == value_ && shown == shown_)
        return;
    const bool first = !told_;
    const Accessible before = access_;
    const std::string valueBefore = value_;
    const bool shownBefore = shown_;
    access_ = access;
    value_ = value;
    shown_ = shown;
    told_ = true;
    if (first || !QAccessible::isActive() || access.role == AccessibleRole::None)
        return;
    auto* slider = qobject_cast<QAbstractSlider*>(widget);
    if (access.name != before.name || value != valueBefore) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
        QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
    }
    if (access.pressed != before.pressed) {
        QAccessible::State state;
        state.checked = true;
        state.pressed = true;
        QAccessibleStateChangeEvent event(widget, state);
        QAccessible::updateAccessibility(&event);
    }
    // A slider's value is news to whoever moves it; anything else's to all, in a shown window.
    // A name and a value changed one after the other are told together, as they stand last.
    if (!shown || !widget->isVisible() || value.empty()
        || (value == valueBefore && access.name == before.name && shownBefore))
        return;
    if (slider && widget->hasFocus())
        Announcement::of(widget->window()).add(widget, QString::fromStdString(value));
    else if (!slider)
        Announcement::of(widget->window()).add(widget, spokenName(control));
}

} // namespace forms::qt
