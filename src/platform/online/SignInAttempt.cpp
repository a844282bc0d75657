/*
 * Carries one sign-in from the prompt for a code to a single result. A filled m_completion means
 * that the attempt is open; End empties it, which closes the attempt for good.
 */
#include "platform/online/SignInAttempt.h"

#include "platform/online/Completions.h"
#include "platform/online/ServiceCall.h"
#include "platform/online/ServiceScreens.h"

namespace platform {

void SignInAttempt::Begin(SignInProvider provider, const std::string& scope, Completion completion) {
    ServiceScreens::instance().askForCode(std::make_shared<SignInAttempt>(provider, scope, std::move(completion)));
}

void SignInAttempt::Submit(const std::string& code) {
    // exchange returns the old flag while setting it, so a second code is ignored while one is
    // being checked.
    if (HasEnded() || std::exchange(m_isCheckingCode, true)) return;
    m_complaint.clear();
    const ServiceCall call{"sign-in/redeem",
                           {{"provider", ProviderName(m_provider)}, {"scope", m_scope}, {"code", code}}};
    // Both handlers hold a shared_ptr, so the attempt outlives its screen until the answer is in.
    call.Send(
        [](const Json& reply) {
            return SignInResult{.userId = TextOf(reply, "userId"), .token = TokenOf(reply, "token")};
        },
        [self = shared_from_this()](const SignInResult& result) { self->End(result); },
        [self = shared_from_this()](const BackendError& error) { self->OnRefused(error); });
}

void SignInAttempt::OnRefused(const BackendError& error) {
    m_isCheckingCode = false;
    // The game reports a social sign-in that has failed, but leaves it to the account sign-in to report its own.
    if (m_provider == SignInProvider::Social && error.code != BackendError::kInvalidSignInCode) {
        End({.error = error.message});
    } else {
        m_complaint = error.message;
    }
}

void SignInAttempt::End(const SignInResult& result) {
    // After a Cancel during a check, the late answer finds no completion and is dropped.
    if (!HasEnded())
        PostCompletion([completion = std::exchange(m_completion, nullptr), result] { completion(result); });
}

}  // namespace platform
