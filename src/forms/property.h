// A control property that reads like a plain field and tells its owner when it changes,
// so that the window repaints what moved and windowed controls follow their values.
#pragma once

#include <utility>

namespace forms {

// Whatever holds properties: told before and after a property takes a new value.
class PropertyOwner {
public:
    virtual ~PropertyOwner() = default;
    virtual void aboutToChange(const void* property) = 0;
    virtual void changed(const void* property) = 0;
};

template <class T>
class Property {
public:
    explicit Property(PropertyOwner* owner, T initial = T{}) : owner_(owner), value_(std::move(initial)) { }
    Property(const Property&) = delete;

    Property& operator=(const T& value)
    {
        if (value_ == value)
            return *this;
        owner_->aboutToChange(this);
        value_ = value;
        owner_->changed(this);
        return *this;
    }
    Property& operator=(const Property& other) { return *this = other.value_; }

    operator const T&() const { return value_; }
    const T& get() const { return value_; }

private:
    PropertyOwner* owner_;
    T value_;
};

} // namespace forms
