#pragma once

#include "engine/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

/// A reward's "+N" on the game canvas. It follows a point of the board, rises, fades and removes itself.
class Floater final : public Component {
public:
    void SetAttachPoint(SceneObject& attachPoint);
    void SetAttachPoint(Vec3 worldPoint);
    void UpdatePosition();

    Handle<CanvasGroup> m_canvasGroup;
    Handle<Image> m_myCoinSprite;
    Handle<Text> m_myText;
    float upDist = 0;    // canvas units
    float upTime = 0;    // seconds
    float fadeTime = 0;  // seconds

private:
    void OnUpdate() override;

    Handle<SceneObject> m_attachPoint;
    Vec3 m_worldAttachPoint{0};
    float timeAlive = 0;
};
