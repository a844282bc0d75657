#pragma once

#include <stdexcept>

#include <fmt/format.h>

/// A player could not have done what the driver was asked to do.
class DriveError : public std::runtime_error {
public:
    template <class... Args>
    explicit DriveError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};
