#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "backend/Database.h"
#include "backend/Refusal.h"

/// The tokens, tickets and codes that the service hands out. Each stands for a subject. Only its hash is stored.
namespace backend {

struct SecretKind {
    std::string_view name;
    std::chrono::seconds lifetime;
    int length;  // characters of five random bits
    ErrorKind refusal;
    const char* refusalText;
};

/// For a name that the operator has given.
inline constexpr SecretKind kSignInCode{"code", std::chrono::days(1), 12, kInvalidSignInCode,
                                        "That code is wrong, used or too old."};
/// For a user id.
inline constexpr SecretKind kSignInToken{"sign-in", std::chrono::years(10), 52, kInvalidSignInToken,
                                         "The sign-in is not known."};
// For a player id.
inline constexpr SecretKind kSessionToken{"session", std::chrono::days(30), 52, kNotAuthenticated, "Log in first."};
inline constexpr SecretKind kEntityToken{"entity", std::chrono::days(30), 52, kNotAuthenticated,
                                         "Get an entity token first."};
// For the id of a file and of an upload.
inline constexpr SecretKind kDownloadTicket{"download", std::chrono::minutes(10), 52, kNotFound, "No such download."};
inline constexpr SecretKind kUploadTicket{"upload", std::chrono::minutes(10), 52, kNotFound, "No such upload."};

std::string Issue(Database& db, const SecretKind& kind, std::string_view subject);
/// Refuses a secret that was not issued as that kind, or has expired.
std::string SubjectOf(Database& db, const SecretKind& kind, std::string_view secret);
void Withdraw(Database& db, std::string_view secret);

/// Random, but no secret.
std::string NewId();
/// SHA-256, in hexadecimal.
std::string Hash(std::string_view secret);

}  // namespace backend
