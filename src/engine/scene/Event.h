#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

/// Keeps a handler subscribed for as long as it lives. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::shared_ptr<void> token) : m_token(std::move(token)) {}
    Subscription(Subscription&&) = default;
    Subscription& operator=(Subscription&&) = default;

    void Cancel() { m_token.reset(); }

private:
    std::shared_ptr<void> m_token;
};

/// Calls its handlers at once, in the order in which they subscribed.
/// A handler that is added or removed during a raise comes or goes from the next raise on.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Subscription Subscribe(Handler handler) {
        std::erase_if(m_handlers, [](const auto& held) { return held.expired(); });
        auto shared = std::make_shared<Handler>(std::move(handler));
        m_handlers.push_back(shared);
        return Subscription(std::move(shared));
    }

    void Raise(Args... args) const {
        std::vector<std::shared_ptr<Handler>> present;
        present.reserve(m_handlers.size());
        for (const auto& held : m_handlers) {
            if (auto handler = held.lock()) present.push_back(std::move(handler));
        }
        for (const auto& handler : present) (*handler)(args...);
    }

private:
    std::vector<std::weak_ptr<Handler>> m_handlers;
};

}  // namespace engine
