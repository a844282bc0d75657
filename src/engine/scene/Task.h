#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

namespace engine {
namespace detail {

/// What every task that is part of one run shares: where the run goes on, and when.
struct TaskWait {
    std::coroutine_handle<> resumeAt;
    float secondsLeft = 0;
    bool stopped = false;
};

}  // namespace detail

/// A frame-by-frame task: a coroutine that waits with `co_await NextFrame()`, `Seconds(s)` or another Task.
/// Start it with Component::StartTask(). It takes its arguments by value, and is never a lambda with captures.
class [[nodiscard]] Task {
public:
    struct promise_type {
        detail::TaskWait* wait = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;

        struct ReturnToCaller : std::suspend_always {
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> task) noexcept {
                return task.promise().wait->stopped ? std::noop_coroutine() : task.promise().caller;
            }
        };

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : m_frame(std::exchange(other.m_frame, nullptr)) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (m_frame) m_frame.destroy();
    }

    bool await_ready() const { return false; }
    Frame await_suspend(Frame caller) {
        m_frame.promise().wait = caller.promise().wait;
        m_frame.promise().caller = caller;
        return m_frame;
    }
    void await_resume() const {
        if (m_frame.promise().failure) std::rethrow_exception(m_frame.promise().failure);
    }

private:
    friend class TaskRunner;
    explicit Task(Frame frame) : m_frame(frame) {}
    Frame m_frame;
};

/// A wait of at least one frame.
struct Wait {
    float seconds = 0;

    bool await_ready() const { return false; }
    void await_suspend(Task::Frame task) const {
        detail::TaskWait& wait = *task.promise().wait;
        wait.resumeAt = task;
        wait.secondsLeft = seconds;
    }
    void await_resume() const {}
};

inline Wait NextFrame() {
    return {};
}
/// On the engine's frame time, so it runs while the game is paused.
inline Wait Seconds(float seconds) {
    return {seconds};
}

/// Refers to a started task. Dropping it leaves the task running.
class RunningTask {
public:
    RunningTask() = default;
    explicit RunningTask(std::weak_ptr<detail::TaskWait> wait) : m_wait(std::move(wait)) {}

    bool IsRunning() const {
        const auto wait = m_wait.lock();
        return wait && !wait->stopped;
    }
    void Stop() const {
        if (const auto wait = m_wait.lock()) wait->stopped = true;
    }

private:
    std::weak_ptr<detail::TaskWait> m_wait;
};

}  // namespace engine
