#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Makes a canvas one of a stack of dialogs. While a dialog lies over it (one of a higher sort order, or of the same
/// order and shown later), it is hidden and takes no taps, so that nothing of it shows round the edges of the one on
/// top. It needs a `CanvasGroup` on its object.
class DialogLayer final : public Component {
private:
    void OnEnable() override { Restack(nullptr); }
    void OnDisable() override;
    void OnLateUpdate() override { Restack(nullptr); }

    static void Restack(const DialogLayer* leaving);

    bool m_isCovered = false;
};

/// Something on a canvas below the dialogs, such as a notice over the scene, that would read oddly round the edges of a
/// dialog. While a dialog lies over its canvas it is hidden rather than dimmed. It needs a `CanvasGroup` on its object.
class HiddenUnderDialogs final : public Component {
private:
    void OnDisable() override;
    void OnLateUpdate() override;

    bool m_isHidden = false;
};

}  // namespace engine
