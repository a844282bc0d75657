#pragma once

#include <string>

#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// Shows whether the player is signed in. Any of its parts may be absent.
class SignInButton : public Component {
public:
    virtual void OnTap() = 0;

    Handle<Text> m_label;
    std::string m_logInString;
    std::string m_logOutString;
    Handle<SceneObject> m_connectedIcon;
    Handle<SceneObject> m_disconnectedIcon;

protected:
    /// Until the button is hidden.
    void Follow(Event<>& loggedIn, Event<>& loggedOut);
    void UpdateLabel(bool forceLogout);

private:
    void OnStart() override { UpdateLabel(false); }
    void OnLoggedIn() { UpdateLabel(false); }
    void OnLoggedOut() { UpdateLabel(true); }
    virtual bool IsSignedIn() const = 0;
};

/// Starts the social sign-in, or offers to sign out.
class FacebookButton final : public SignInButton {
public:
    void OnTap() override;

private:
    void OnEnable() override;
    bool IsSignedIn() const override;
};

/// Starts the account sign-in, which has no sign-out.
class AppleButton final : public SignInButton {
public:
    void OnTap() override;

private:
    void OnEnable() override;
    bool IsSignedIn() const override;
};
