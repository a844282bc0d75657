#pragma once

#include <memory>

#include "engine/Prelude.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace platform {
class SignInAttempt;
}

/// Asks for the code of a sign-in, and closes when that has ended.
class SignInSheet final : public Component {
public:
    static constexpr std::string_view kSceneName = "SignInSheet";

    static void Show(std::shared_ptr<platform::SignInAttempt> attempt);

    void Submit();
    void Cancel();

    Handle<Text> m_title;
    Handle<InputField> m_code;
    Handle<Text> m_status;
    Handle<Button> m_submitButton;

private:
    void OnCreate() override;
    void OnUpdate() override;
    /// A change of scene takes the sheet with it.
    void OnDestroy() override { Cancel(); }

    std::shared_ptr<platform::SignInAttempt> m_attempt;
};
