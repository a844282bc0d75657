#pragma once

#include <stdexcept>
#include <string>

namespace backend {

struct ErrorKind {
    int httpStatus;
    int code;
    const char* name;
};

inline constexpr ErrorKind kInvalidRequest{400, 1000, "InvalidRequest"};
inline constexpr ErrorKind kNotFound{404, 1001, "NotFound"};
inline constexpr ErrorKind kAccountAlreadyLinked{409, 1011, "AccountAlreadyLinked"};
inline constexpr ErrorKind kLinkedAccountAlreadyClaimed{409, 1012, "LinkedAccountAlreadyClaimed"};
inline constexpr ErrorKind kInvalidSignInToken{401, 1013, "InvalidSignInToken"};
inline constexpr ErrorKind kInvalidSignInCode{401, 1020, "InvalidSignInCode"};
inline constexpr ErrorKind kInsufficientFunds{409, 1059, "InsufficientFunds"};
inline constexpr ErrorKind kNotAuthenticated{401, 1074, "NotAuthenticated"};
inline constexpr ErrorKind kNotAuthorized{403, 1089, "NotAuthorized"};
inline constexpr ErrorKind kInternalError{500, 1110, "InternalError"};
inline constexpr ErrorKind kFileOperationPending{409, 1350, "FileOperationPending"};

/// Ends a request or an operator's command, undoing whatever it has changed. Its text never quotes a secret.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorKind errorKind, const std::string& message) : std::runtime_error(message), kind(errorKind) {}

    ErrorKind kind;
};

/// Refuses anything but 1 to 64 letters, digits, dots, dashes and underscores that begin with a letter or digit.
const std::string& CheckedName(const std::string& name, const std::string& what);

}  // namespace backend
