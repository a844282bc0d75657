#pragma once

namespace engine {
namespace detail {

template <class T>
inline T* sharedInstance = nullptr;

void AtTearDown(void (*release)());
/// Deletes every shared object, the newest first.
void ReleaseShared();

}  // namespace detail

/// The one T of this run of the app: made on first use, deleted when the app is torn down.
/// It stands in for global variables, so that nothing leaks from one run (or test) into the next.
template <class T>
T& Shared() {
    if (!detail::sharedInstance<T>) [[unlikely]] {
        detail::sharedInstance<T> = new T();
        detail::AtTearDown([] {
            delete detail::sharedInstance<T>;
            detail::sharedInstance<T> = nullptr;
        });
    }
    return *detail::sharedInstance<T>;
}

}  // namespace engine
