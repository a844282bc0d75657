#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/online/BackendClient.h"

namespace platform {

struct SignInResult {
    bool cancelled = false;
    std::string error{};
    // Both are empty unless the player has signed in.
    std::string userId{};
    std::string token{};
};

/// One sign-in, from the moment that the player is asked for a code from the service's operator.
class SignInAttempt : public std::enable_shared_from_this<SignInAttempt> {
public:
    using Completion = std::function<void(const SignInResult&)>;

    /// `scope` is what the game asks to read of the player; it may be empty.
    static void Begin(SignInProvider provider, const std::string& scope, Completion completion);
    SignInAttempt(SignInProvider provider, std::string scope, Completion completion)
        : m_provider(provider), m_scope(std::move(scope)), m_completion(std::move(completion)) {}

    SignInProvider provider() const { return m_provider; }
    bool HasEnded() const { return !m_completion; }
    bool IsCheckingCode() const { return m_isCheckingCode; }
    /// Why the last code did not work, for the player, who may try another.
    const std::string& complaint() const { return m_complaint; }

    void Submit(const std::string& code);
    void Cancel() { End({.cancelled = true}); }

private:
    void OnRefused(const BackendError& error);
    void End(const SignInResult& result);

    SignInProvider m_provider;
    std::string m_scope;
    Completion m_completion;
    bool m_isCheckingCode = false;
    std::string m_complaint;
};

}  // namespace platform
