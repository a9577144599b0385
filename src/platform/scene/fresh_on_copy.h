// Run-time state of a component that a copy must not inherit: a cloned layout starts at rest.
#pragma once

namespace wz {

// Cloning copies a component with its copy constructor; a press, a drag or a focus in progress
// belongs to the original only, so a copy of this holder starts from T{}.
template <class T>
class FreshOnCopy {
public:
    FreshOnCopy() = default;
    FreshOnCopy(const FreshOnCopy&) {}
    FreshOnCopy& operator=(const FreshOnCopy&) {
        value_ = T{};
        return *this;
    }

    T& operator*() { return value_; }
    const T& operator*() const { return value_; }
    T* operator->() { return &value_; }
    const T* operator->() const { return &value_; }

private:
    T value_{};
};

}  // namespace wz
