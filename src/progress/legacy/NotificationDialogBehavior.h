#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

/// A pop-up that hides itself after a while of engine time.
class NotificationDialogBehavior final : public Component {
public:
    void Show(std::string_view sNewText, float fSeconds) {
        Object().SetActive(true);
        text->SetText(sNewText);
        fSecondsToShow = fSeconds;
    }

    Handle<Text> text;

private:
    void OnUpdate() override {
        fSecondsToShow -= FrameTime();
        if (fSecondsToShow <= 0) Object().SetActive(false);
    }

    float fSecondsToShow = 0;
};
