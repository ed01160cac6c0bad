#include "forms/qt/accessibility.h"

#include <QAbstractSlider>
#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QAccessibleWidget>
#include <QWidget>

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

// A control as assistive technology sees it: its Access's role and name, its value as the
// description (what a screen reader reads after the name), a toggle button's state, and a
// slider's range and value.
class ControlAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    ControlAccessible(QWidget* widget, const Control& control)
        : QAccessibleWidget(widget, roleOf(control.Access.get().role)), control_(control)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        switch (t) {
        case QAccessible::Name: return QString::fromStdString(control_.Access.get().name);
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

QAccessibleInterface* controlInterface(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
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

void ChangeAnnouncer::update(QWidget* widget, const Control& control)
{
    const Accessible& access = control.Access.get();
    const std::string value = control.accessibleValue();
    if (told_ && access == access_ && value == value_)
        return;
    const bool first = !told_;
    const Accessible before = access_;
    const std::string valueBefore = value_;
    access_ = access;
    value_ = value;
    told_ = true;
    if (first || !QAccessible::isActive())
        return;
    if (access.name != before.name) {
        QAccessibleEvent event(widget, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    if (value != valueBefore) {
        QAccessibleEvent described(widget, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&described);
        if (auto* slider = qobject_cast<QAbstractSlider*>(widget)) {
            QAccessibleValueChangeEvent changed(widget, slider->value());
            QAccessible::updateAccessibility(&changed);
        }
    }
    if (access.pressed != before.pressed) {
        QAccessible::State state;
        state.checked = true;
        state.pressed = true;
        QAccessibleStateChangeEvent event(widget, state);
        QAccessible::updateAccessibility(&event);
    }
}

} // namespace forms::qt
