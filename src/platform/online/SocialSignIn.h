#pragma once

#include <functional>
#include <string>

#include "platform/online/SignInAttempt.h"

namespace platform {

/// The sign-in to a social network. Its access token stays in protected storage until the player logs out.
class SocialSignIn {
public:
    static SocialSignIn& instance();

    /// Opens protected storage, to find a sign-in of an earlier run.
    void Initialise(std::function<void()> completion);
    bool IsInitialised() const { return m_isInitialised; }
    bool IsLoggedIn() const { return !AccessToken().empty(); }
    /// Empty while logged out.
    std::string AccessToken() const;

    /// Whatever the permission, all that this service knows of a player is a name.
    void LogIn(const std::string& readPermission, SignInAttempt::Completion completion);
    void LogOut();

private:
    bool m_isInitialised = false;
};

}  // namespace platform
