#pragma once

#include "engine/Prelude.h"

namespace engine {
class SpriteRenderer;
}

/// The sign on something that cannot be attacked. It fades by itself.
class Zi2NoSmoking final : public Component {
public:
    /// Puts a fresh sign over `owner` in place of `sign`, which may be empty.
    static void Replace(Handle<SceneObject>& sign, SceneObject& owner);

    Handle<SpriteRenderer> m_myImage;
    float m_fadeDelay = 0.3f;     // seconds
    float m_fadeDuration = 0.3f;  // seconds

private:
    void OnEnable() override { StartTask(FadeOut()); }
    Task FadeOut();
};
