#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A public value of a widget that its layout reads. Setting it to something new marks the layout as changed, so that
/// what was measured and placed from the old value is worked out again, and only then.
template <class T>
class LayoutInput {
public:
    LayoutInput(const Component* owner, const T& value) : m_owner(owner), m_value(value) {}
    LayoutInput(const LayoutInput&) = delete;

    LayoutInput& operator=(const T& value) {
        if (!(value == m_value)) {
            m_value = value;
            m_owner->MarkLayoutChanged();
        }
        return *this;
    }
    LayoutInput& operator=(const LayoutInput& other) { return *this = other.m_value; }

    template <class U>
    LayoutInput& operator+=(const U& change) {
        return *this = m_value + change;
    }
    template <class U>
    LayoutInput& operator-=(const U& change) {
        return *this = m_value - change;
    }

    operator const T&() const { return m_value; }
    const T& operator*() const { return m_value; }
    const T* operator->() const { return &m_value; }

    friend bool operator==(const LayoutInput& input, const T& value) { return input.m_value == value; }

    // Arithmetic reads the value, as for the vectors that templates would not convert.
    friend auto operator-(const LayoutInput& input) { return -input.m_value; }
#define RORUZE_LAYOUT_INPUT_OPERATOR(op)                                            \
    friend auto operator op(const LayoutInput& a, const LayoutInput& b) {           \
        return a.m_value op b.m_value;                                              \
    }                                                                               \
    template <class U>                                                              \
    friend auto operator op(const LayoutInput& a, const U& b)->decltype(*a op b) {  \
        return a.m_value op b;                                                      \
    }                                                                               \
    template <class U>                                                              \
    friend auto operator op(const U& a, const LayoutInput& b)->decltype(a op * b) { \
        return a op b.m_value;                                                      \
    }
    RORUZE_LAYOUT_INPUT_OPERATOR(+)
    RORUZE_LAYOUT_INPUT_OPERATOR(-)
    RORUZE_LAYOUT_INPUT_OPERATOR(*)
    RORUZE_LAYOUT_INPUT_OPERATOR(/)
#undef RORUZE_LAYOUT_INPUT_OPERATOR

private:
    const Component* m_owner;
    T m_value;
};

}  // namespace engine
