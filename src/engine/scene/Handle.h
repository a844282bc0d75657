#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {
namespace detail {

/// Whether a tracked object still exists. It outlives the object for as long as a handle refers to it.
class Life {
public:
    Life() = default;
    Life(const Life& other) : m_state(other.m_state) {
        if (m_state) ++m_state->references;
    }
    Life(Life&& other) noexcept : m_state(std::exchange(other.m_state, nullptr)) {}
    Life& operator=(Life other) noexcept {
        std::swap(m_state, other.m_state);
        return *this;
    }
    ~Life() {
        if (m_state) Release();
    }

    static Life Begin();
    void End() { m_state->alive = false; }
    bool IsAlive() const { return m_state && m_state->alive; }

private:
    struct State {
        int references = 1;
        bool alive = true;
    };
    void Release();
    State* m_state = nullptr;
};

[[noreturn]] void ThrowEmptyHandle();

}  // namespace detail

/// Something that handles can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() { EndLife(); }
    void EndLife() { m_life.End(); }

private:
    template <class T>
    friend class Handle;
    detail::Life m_life = detail::Life::Begin();
};

/// A reference to a scene object or component that reads as null once that is destroyed.
/// It converts to and from a plain pointer. Reaching through an empty handle throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U* target) : m_target(target) {
        if (target) m_life = static_cast<const Tracked*>(target)->m_life;
    }
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(U& target) : Handle(&target) {}

    T* Get() const { return m_life.IsAlive() ? m_target : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!m_life.IsAlive()) detail::ThrowEmptyHandle();
        return m_target;
    }
    T& operator*() const { return *operator->(); }

private:
    T* m_target = nullptr;
    detail::Life m_life;
};

}  // namespace engine
