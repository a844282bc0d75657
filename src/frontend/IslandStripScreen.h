#pragma once

#include "engine/Prelude.h"
#include "platform/Screen.h"

namespace engine {
class LinearLayout;
class ScrollView;
}  // namespace engine

/// What world select and level select share: a strip of islands that scrolls along the longer side of the screen, a sky
/// that turns with it, and a layer of buttons for each orientation.
class IslandStripScreen : public Component {
public:
    /// Unless forced, does nothing while the device is not turned.
    void HandleOrientationChange(bool force);
    void ScrollPosChanged(Vec2 /*newPosX*/) { UpdateBGScroll(); }
    void UpdateBGScroll();

    /// Its content is the strip, a linear layout.
    Handle<ScrollView> m_scrollRect;
    Handle<SceneObject> m_skyCamera;
    float m_skyCameraSpeed = 10;  // degrees of yaw for each strip unit scrolled
    Handle<SceneObject> m_gameUiPortrait;
    Handle<SceneObject> m_gameUiLandscape;

protected:
    /// The strip is measured in units of about an island; `stripUnit` is one of them in canvas units.
    explicit IslandStripScreen(float stripUnit) : m_stripUnit(stripUnit) {}

    void OnEnable() override;
    /// Spaces the strip, which has just been turned and scrolled back to its start.
    virtual void LayOut(LinearLayout& strip, bool portrait) = 0;

private:
    void TurnStrip(bool portrait) const;

    float m_stripUnit;
    platform::ScreenOrientation m_lastScreenOrientation = platform::ScreenOrientation::Unknown;
};
