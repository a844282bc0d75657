#pragma once

#include <string>

#include "platform/online/SignInAttempt.h"

namespace platform {

enum class CredentialState { Revoked, Authorized, NotFound, Transferred };

/// The sign-in with the platform's own account. Whoever calls it keeps the user id and the identity token.
class AccountSignIn {
public:
    static bool IsSupported() { return BackendClient::HasAddress(); }
    static void SignIn(SignInAttempt::Completion completion) {
        SignInAttempt::Begin(SignInProvider::Account, "", std::move(completion));
    }
    static void GetCredentialState(const std::string& userId, OnSuccess<CredentialState> succeeded, OnFailure failed);
};

}  // namespace platform
