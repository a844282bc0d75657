#pragma once

#include <string>
#include <string_view>

#include "engine/widgets/Control.h"
#include "engine/widgets/EditableText.h"

namespace engine {

/// Takes typing and pasting. The tap that gives it the keyboard selects its text, so that typing replaces it.
class InputField final : public Control {
public:
    /// Holds and shows the text; it has to be set.
    Handle<EditableText> view;
    /// Called for every change, also when it is made by code.
    std::function<void(const std::string&)> onValueChanged;
    /// Called when it gives up the keyboard.
    std::function<void(const std::string&)> onEndEdit;

    const std::string& text() const { return view->buffer().text(); }
    void SetText(std::string_view text);
    bool IsFocused() const { return view->showsCaret; }

private:
    void OnPress(Vec2 pixel) override;
    bool OnBeginDrag(Vec2 /*from*/, Vec2 /*to*/) override { return IsFocused(); }
    void OnDrag(Vec2 pixel) override;
    bool OnWheel(Vec2 notches) override;
    bool WantsKeyboard() const override { return true; }
    void OnFocusChanged(bool focused) override;
    bool OnKey(const platform::KeyStroke& stroke) override;

    void Edit(const platform::KeyStroke& stroke);
    void Shortcut(const platform::KeyStroke& stroke);
    void MoveCaret(const platform::KeyStroke& stroke);
    std::string Acceptable(std::string_view text) const;
};

}  // namespace engine
