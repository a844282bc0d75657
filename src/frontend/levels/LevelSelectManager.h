#pragma once

#include <vector>

#include "frontend/IslandStripScreen.h"

namespace engine {
class CanvasScaler;
class Light;
class Text;
}  // namespace engine

/// The levels of the world that the hand-off fields name, scrolled to the current one.
class LevelSelectManager final : public IslandStripScreen {
public:
    /// From the middle of one island to the next, in canvas units.
    static float IslandPitch(bool portrait);

    LevelSelectManager();

    static void LoadLevelFromLevelSlot(int levelSlot, bool isMasteryModeLevel);
    static void OnBackTapped();
    static void OnOpenUpgradeDialog();
    static void OnTappedOpenShop();
    /// Scrolls an island to the middle of the view. Does nothing for null.
    void SnapTo(SceneObject* target) const;
    void TestSnap() const { SnapTo(m_testSnap); }

    Handle<CanvasScaler> m_uiCanvasScalar;
    Handle<Light> m_mainDirectionalLight;
    Handle<Text> m_worldLabel;
    // Of both button layers.
    std::vector<Handle<SceneObject>> m_shopAndUpgradeButtons;
    std::vector<Handle<SceneObject>> m_dailyBadges;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void LayOut(LinearLayout& strip, bool portrait) override;

    void BuildIslands();
    void UpdateButtonVis() const;

    int m_world = 1;
    Handle<SceneObject> m_testSnap;  // the island of the current slot, if this world has it
};
