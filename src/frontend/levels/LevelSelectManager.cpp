/*
 * Builds the strip of islands for one world and keeps its layout fitted to the screen. OnCreate
 * takes the world from the global data, then makes an island for each position and remembers the
 * one whose slot is current. LayOut sets the gaps and padding for the orientation and scrolls to
 * that island. Every update refreshes the canvas resolution and the buttons.
 */
#include "frontend/levels/LevelSelectManager.h"

#include "core/GlobalData.h"
#include "engine/render/Light.h"
#include "engine/widgets/Widgets.h"
#include "frontend/TutorialGate.h"
#include "frontend/levels/LevelIsland2.h"
#include "level/StartLevel.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/economy/DailyItem.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/economy/UpgradeDialogManager.h"

namespace {

constexpr float kUnit = LevelIsland2::kUnit;
constexpr float kPortraitPitch = 1.8f * kUnit;
constexpr float kLandscapePitch = 1.5f * kUnit;
constexpr Padding kPortraitPadding{.top = kUnit, .bottom = 2 * kUnit};
constexpr Padding kLandscapePadding = Padding::Sides(kUnit, 0);

constexpr Vec2 kLandscapeResolution{1600, 900};
constexpr Vec2 kPhoneResolution{1200, 1500};
constexpr Vec2 kTabletResolution{1200, 1200};
constexpr float kPhoneAspect = 0.4864865f;
constexpr float kTabletAspect = 0.75f;

constexpr int kPaleWorld = 7;  // washed out by the usual light

// In portrait the width stays 1200 and the height follows the screen's shape: 1500 at the phone
// aspect, 1200 at the tablet aspect, and 1350 halfway between them.
Vec2 ReferenceResolution() {
    if (!platform::IsPortrait(platform::CurrentOrientation())) return kLandscapeResolution;
    const Vec2 screen = platform::ScreenSize();
    return Lerp(kPhoneResolution, kTabletResolution, InverseLerp(kPhoneAspect, kTabletAspect, screen.x / screen.y));
}

}  // namespace

float LevelSelectManager::IslandPitch(bool portrait) {
    return portrait ? kPortraitPitch : kLandscapePitch;
}

LevelSelectManager::LevelSelectManager() : IslandStripScreen(kUnit) {}

void LevelSelectManager::LoadLevelFromLevelSlot(int levelSlot, bool isMasteryModeLevel) {
    StartLevel(levelSlot, {.isMasteryModeLevel = isMasteryModeLevel});
}

void LevelSelectManager::OnBackTapped() {
    Scenes::Load(kWorldSelectSceneName);
}

void LevelSelectManager::OnOpenUpgradeDialog() {
    Scenes::LoadOnTop(UpgradeDialogManager::kSceneName);
}

void LevelSelectManager::OnTappedOpenShop() {
    // The shop is loaded only when the connection check returns true.
    if (ShopErrorDialogManager::RequireInternet()) Scenes::LoadOnTop(ShopDialogManager::kSceneName);
}

void LevelSelectManager::SnapTo(SceneObject* target) const {
    if (target) m_scrollRect->ScrollTo(*target);
}

void LevelSelectManager::OnCreate() {
    // Read first, because the label, the light, the daily badges and the islands all depend on it.
    m_world = GlobalData::Instance()._currentLevelSelectWorldId;
    m_worldLabel->SetText(fmt::format("World {}", m_world));
    if (m_world == kPaleWorld) m_mainDirectionalLight->intensity = 1;
    UpdateButtonVis();
    BuildIslands();
}

void LevelSelectManager::OnUpdate() {
    // A window can change its shape without being turned.
    m_uiCanvasScalar->referenceResolution = ReferenceResolution();
    HandleOrientationChange(false);
    UpdateButtonVis();
}

void LevelSelectManager::LayOut(LinearLayout& strip, bool portrait) {
    // Spacing is the gap between edges, while the pitch runs from middle to middle. Portrait gives
    // 558 - 400 = 158 and landscape 465 - 400 = 65.
    strip.spacing = IslandPitch(portrait) - LevelIsland2::kSide;
    strip.padding = portrait ? kPortraitPadding : kLandscapePadding;
    // New spacing moves the islands, so the current one has to be centred again. If this world
    // does not have it, the scroll is left alone.
    TestSnap();
}

void LevelSelectManager::BuildIslands() {
    const Template* prefab = LoadTemplate(fmt::format("LevelIslandW{}Prefab", m_world));
    // Without a template for this world the strip stays empty.
    if (!prefab) return;
    for (int position = 1; position <= kLevelsPerWorld; ++position) {
        const int slot = LevelSlot(m_world, position);
        SceneObject& island = prefab->Instantiate(m_scrollRect->content->Object(), [&](SceneObject& object) {
            object.SetName(fmt::format("Level{}", position));
            // The slot finds the saved progress, while the position within the world is the number
            // the player sees.
            object.Get<LevelIsland2>().Setup(slot, position);
        });
        if (slot == GlobalData::Instance()._currentLevelSlot) m_testSnap = island;
    }
}

// Runs every frame as well as on creation, so a daily item that becomes available while the screen
// is open gets its badge.
void LevelSelectManager::UpdateButtonVis() const {
    const bool hasFinishedTutorials = HasFinishedTutorials();
    for (SceneObject* button : m_shopAndUpgradeButtons) button->SetActive(hasFinishedTutorials);
    const bool itemIsWaiting = DailyItem::IsAvailable(m_world);
    for (SceneObject* badge : m_dailyBadges) badge->SetActive(itemIsWaiting);
}
