#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"

/// Keeps a canvas's content clear of the edges of very tall or very wide screens, sets the canvas's reference height,
/// and shows the variant of the interface that suits the orientation.
class SafeZoneX final : public Component {
public:
    /// Unless forced, does nothing while the screen keeps its shape.
    void HandleOrientationChange(bool force);

    // Margins are offsets in canvas units.
    Handle<RectTransform> m_safeZoneRT;
    int m_portraitTopMargin = -70;
    int m_portraitBottomMargin = 40;
    int m_landscapeLeftMargin = -100;  // moves the right edge to the left
    int m_landscapeRightMargin = 100;  // moves the left edge to the right

    Handle<CanvasScaler> m_canvasScaler;
    int m_portraitCanvasReferenceHeight = 1500;
    int m_LandscapeCanvasRefHSkinny = 900;  // at 2.16:1 and wider
    int m_LandscapeCanvasRefHFat = 900;     // at 4:3 and narrower

    Handle<SceneObject> m_portraitUI;
    Handle<SceneObject> m_landscapeUI;

private:
    void OnStart() override { HandleOrientationChange(true); }
    void OnUpdate() override { HandleOrientationChange(false); }

    void ApplyMargins(bool portrait, float aspect);
    float ReferenceHeight(bool portrait, float aspect) const;

    glm::ivec2 m_lastScreenSize{0};  // a window can change its shape without changing its orientation
};
