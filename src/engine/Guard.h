#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

std::string ReadableName(const std::type_info& type);

/// Logs the exception being handled as having escaped from `step` of `owner` (which may be null).
void LogCurrentException(const std::type_info* owner, std::string_view step);

/// Runs one step of the frame. An exception that escapes it is logged, and the frame goes on.
template <class Step>
void Guarded(std::string_view step, Step&& run, const std::type_info* owner = nullptr) {
    try {
        run();
    } catch (...) {
        LogCurrentException(owner, step);
    }
}

}  // namespace engine
