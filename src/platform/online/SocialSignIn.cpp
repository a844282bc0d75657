/*
 * Keeps the social access token in protected storage and leaves the sign-in itself to
 * SignInAttempt. Being logged in means no more than that this token is not empty, and it reads as
 * empty until Initialise has finished.
 */
#include "platform/online/SocialSignIn.h"

#include "platform/RunState.h"
#include "platform/online/ProtectedStorage.h"

namespace platform {
namespace {

constexpr const char* kAccessTokenKey = "SocialAccessToken";

}  // namespace

SocialSignIn& SocialSignIn::instance() {
    return RunState<SocialSignIn>();
}

void SocialSignIn::Initialise(std::function<void()> completion) {
    OpenProtectedStorage([this, completion = std::move(completion)] {
        m_isInitialised = true;
        completion();
    });
}

std::string SocialSignIn::AccessToken() const {
    return m_isInitialised ? GetSecret(kAccessTokenKey) : "";
}

void SocialSignIn::LogIn(const std::string& readPermission, SignInAttempt::Completion completion) {
    SignInAttempt::Begin(SignInProvider::Social, readPermission,
                         [completion = std::move(completion)](const SignInResult& result) {
                             // A cancelled or failed attempt has no token and leaves the earlier
                             // one in place. Storing comes first, so the completion can already
                             // read it.
                             if (!result.token.empty()) SetSecret(kAccessTokenKey, result.token);
                             completion(result);
                         });
}

void SocialSignIn::LogOut() {
    SetSecret(kAccessTokenKey, "");
}

}  // namespace platform
