/*
 * Builds the level select screen for the world that GlobalData names at that moment.
 * BuildStripScreen supplies the sky, the strip and two hidden button layers. The code here then
 * puts the same buttons into both layers, at the bottom for portrait and at the top for landscape,
 * and adds one heading that both share. Along the way it fills in the fields through which
 * LevelSelectManager reaches these pieces.
 */
#include "content/frontend/FrontEnd.h"
#include "content/frontend/MenuKit.h"
#include "core/GlobalData.h"
#include "core/screen/SafeZoneX.h"
#include "engine/render/Light.h"
#include "frontend/levels/LevelSelectManager.h"
#include "frontend/settings/PlayButtonClickSound.h"

namespace {

constexpr float kHeaderHeight = 245;
constexpr float kLightIntensity = 1.1f;

void AddButtonLayer(LevelSelectManager& manager, SceneObject& layer, bool portrait) {
    const Vec2 margin = portrait ? Vec2{24, 10} : Vec2{22, -28};
    RoundButton(layer, "Back", "back", Secondary, LevelSelectManager::OnBackTapped)
        .At(portrait ? Anchor::BottomLeft : Anchor::TopLeft, margin)
        ->feedback = PlayButtonClickSound::PlayBackButtonClick;

    // Mirrors the back button: the same height, and the opposite corner with ten more units of
    // margin.
    const auto buttons =
        Row(layer, 12).At(portrait ? Anchor::BottomRight : Anchor::TopRight, {-margin.x - 10, margin.y});
    const auto upgrades =
        IconButton(buttons, "Upgrades", "upgrade", Secondary, LevelSelectManager::OnOpenUpgradeDialog);
    const auto shop = IconButton(buttons, "Shop", "shop", Secondary, LevelSelectManager::OnTappedOpenShop);
    // This function runs once for each layer, so the list ends up with four buttons and
    // m_dailyBadges with two. Whatever changes one of them has to go through the whole list.
    manager.m_shopAndUpgradeButtons.insert(manager.m_shopAndUpgradeButtons.end(), {upgrades, shop});

    const auto badge = Badge(shop, "Free!").Named("DailyBadge");
    Pulse(badge);
    manager.m_dailyBadges.push_back(badge);
}

void AddHeading(LevelSelectManager& manager, int worldId) {
    // Hangs on the parent of the button layers, not on a layer, so it stays in view whichever of
    // them is hidden.
    const auto heading = Column(*manager.m_gameUiPortrait->Parent(), -22).At(Anchor::Top, {0, -16});
    manager.m_worldLabel = Ribbon(heading, "");
    const auto name = Plate(heading);
    name->padding = {24, 24, 4, 8};
    Label(name, WorldName(worldId), TextStyle::OutlinedCaption)->color = kBrightGold;
}

void BuildLevelSelect(SceneObject& root) {
    const int worldId = GlobalData::Instance()._currentLevelSelectWorldId;
    auto& manager = root.Add<LevelSelectManager>();
    const StripScreenParts parts = BuildStripScreen(manager, TilesetOfWorld(worldId), kHeaderHeight);

    // The manager sets the scale of this screen.
    manager.m_uiCanvasScalar = std::exchange(parts.canvas.Get<SafeZoneX>().m_canvasScaler, nullptr);
    manager.m_mainDirectionalLight = root.AddChild("Light").Add<Light>();
    manager.m_mainDirectionalLight->intensity = kLightIntensity;

    // Both layers come from BuildStripScreen, which must have run before they are dereferenced
    // here.
    AddButtonLayer(manager, *manager.m_gameUiPortrait, true);
    AddButtonLayer(manager, *manager.m_gameUiLandscape, false);
    AddHeading(manager, worldId);
}

}  // namespace

void RegisterLevelSelectScene() {
    Scenes::Register(kLevelSelectSceneName, BuildLevelSelect);
}
