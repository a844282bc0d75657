#pragma once

#include <functional>
#include <string>

namespace platform {

/// Why a call to the back end, or to a service that it hosts, has failed.
struct BackendError {
    // The client's own codes.
    static constexpr int kConnectionError = 2;
    static constexpr int kBadReply = 3;
    // The service's codes that the game tells apart.
    static constexpr int kLinkedAccountAlreadyClaimed = 1012;
    static constexpr int kInvalidSignInCode = 1020;
    static constexpr int kNotAuthenticated = 1074;
    static constexpr int kFileOperationPending = 1350;

    int code = 0;
    std::string name;
    std::string message;
    std::string operation;

    std::string Report() const { return operation + ": " + name + " (" + std::to_string(code) + "): " + message; }
};

template <class... Results>
using OnSuccess = std::function<void(const Results&...)>;
using OnFailure = std::function<void(const BackendError&)>;

}  // namespace platform
