/*
 * Builds the world select screen: a strip with an island for each world, a layer of buttons for
 * either orientation, the news panel, and a sky that changes with the scrolling. BuildWorldSelect
 * lets BuildStripScreen make the frame first, then fills the strip, and last adds an animator that
 * keeps mixing the sky from the islands' positions on the screen.
 */
#include "content/art/Scenery.h"
#include "content/frontend/FrontEnd.h"
#include "content/frontend/GameTitle.h"
#include "content/frontend/MenuKit.h"
#include "content/frontend/WorldIslands.h"
#include "content/online/NewsContent.h"
#include "content/online/OnlineContent.h"
#include "core/data/Worlds.h"
#include "core/screen/SafeZoneX.h"
#include "engine/animation/Animator.h"
#include "frontend/worlds/WorldIsland2.h"
#include "frontend/worlds/WorldSelectManager.h"

namespace {

/// Wide enough on a phone for an island with its side islands.
constexpr int kPortraitCanvasHeight = 1850;
/// Wide enough at 4:3 for the title between the buttons.
constexpr int kTabletCanvasHeight = 1000;
constexpr float kHeaderHeight = 325;
constexpr float kButtonGap = 10;
// The power by which an island's influence falls with distance. At 4, an island twice as far away
// counts for about a sixteenth.
constexpr float kSkySharpness = 4;

/// Returns the row of the online services' buttons.
SceneObject& AddButtonLayer(SceneObject& layer, bool portrait) {
    // Portrait has the buttons at the bottom, so the vertical margin points up. Landscape has them
    // at the top, so it points down. The tools mirror the horizontal margin.
    const Vec2 margin = portrait ? Vec2{24, 10} : Vec2{22, -20};
    const auto services = Row(layer, kButtonGap).Named("AccountButtons");
    AddOnlineButtons(services.At(portrait ? Anchor::BottomLeft : Anchor::TopLeft, margin));

    const auto tools = Row(layer, kButtonGap).Named("Tools");
    tools.At(portrait ? Anchor::BottomRight : Anchor::TopRight, {-margin.x, margin.y});
    RoundButton(tools, "Editor", "editor", Secondary, WorldSelectManager::OpenLevelEditor);
    SoundButton(tools);
    RoundButton(tools, "Settings", "settings", Secondary, WorldSelectManager::OnOpenSettingsDialog);

    SceneObject& title = GameTitle(layer).At(Anchor::Top, {0, portrait ? -10 : -12});
    title.SetLocalScale(portrait ? 1.2f : 0.82f);
    return services;
}

/// The sky is that of the island in the middle of the screen, and blends into the next one's on the way there.
Sky SkyAmongIslands(const SceneObject& strip) {
    const Vec2 middle = Vec2(platform::ScreenSize()) / 2.f;
    Sky sky;
    float totalWeight = 0;
    for (const WorldIsland2* island : strip.FindAllInChildren<WorldIsland2>()) {
        const float distance = glm::distance(island->Get<RectTransform>().ScreenRect().Center(), middle);
        // Adding 1 avoids a division by zero when an island is exactly in the middle.
        const float weight = 1 / std::pow(distance + 1, kSkySharpness);
        totalWeight += weight;
        // This keeps a running weighted mean. The first share is always 1, which replaces the
        // empty sky. Three equal weights give shares of 1, 1/2 and 1/3, and so each island ends up
        // with a third.
        const float share = weight / totalWeight;
        const Sky own = LookOf(TilesetOfWorld(island->m_world)).sky;
        sky = {Lerp(sky.top, own.top, share), Lerp(sky.middle, own.middle, share), Lerp(sky.bottom, own.bottom, share)};
    }
    // Without any islands this is still the default sky.
    return sky;
}

void BuildWorldSelect(SceneObject& root) {
    auto& manager = root.Add<WorldSelectManager>();
    const StripScreenParts parts = BuildStripScreen(manager, Zi2Tileset::eWorld1, kHeaderHeight);
    auto& safeZone = parts.canvas.Get<SafeZoneX>();
    safeZone.m_portraitCanvasReferenceHeight = kPortraitCanvasHeight;
    safeZone.m_LandscapeCanvasRefHFat = kTabletCanvasHeight;

    // World numbers start at 1, and the last one is included.
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) AddWorldIsland(parts.strip, worldId);
    // The result is dereferenced unchecked, so an Environment must be somewhere below the root by
    // now.
    auto& environment = *root.FindInChildren<Environment>();
    environment.Object().Add<Animator>(
        [&environment, &strip = parts.strip](const Animator&) { environment.sky = SkyAmongIslands(strip); });
    // Both layers are built here, portrait first, and the news panel receives the services row of
    // each. The manager's two layout fields must be set before this line.
    AddNewsPanel(parts.canvas, {&AddButtonLayer(*manager.m_gameUiPortrait, true),
                                &AddButtonLayer(*manager.m_gameUiLandscape, false)});
}

}  // namespace

void RegisterWorldSelectScene() {
    Scenes::Register(kWorldSelectSceneName, BuildWorldSelect);
}
