#include "content/frontend/FrontEnd.h"
#include "content/frontend/GameTitle.h"
#include "content/frontend/MenuKit.h"
#include "content/frontend/WorldIslands.h"
#include "core/data/Worlds.h"
#include "core/screen/SafeZoneX.h"
#include "frontend/worlds/WorldSelectManager.h"

namespace {

/// Wide enough on a phone for an island with its side islands.
constexpr int kPortraitCanvasHeight = 1850;
constexpr float kHeaderHeight = 385;
constexpr float kButtonGap = 10;

void AddButtonLayer(SceneObject& layer, bool portrait) {
    const Vec2 margin = portrait ? Vec2{24, 10} : Vec2{22, -20};
    Row(layer, kButtonGap).Named("AccountButtons").At(portrait ? Anchor::BottomLeft : Anchor::TopLeft, margin);

    const auto tools = Row(layer, kButtonGap).Named("Tools");
    tools.At(portrait ? Anchor::BottomRight : Anchor::TopRight, {-margin.x, margin.y});
    RoundButton(tools, "Editor", "editor", Secondary, WorldSelectManager::OpenLevelEditor);
    SoundButton(tools);
    RoundButton(tools, "Settings", "settings", Secondary, WorldSelectManager::OnOpenSettingsDialog);

    SceneObject& title = GameTitle(layer).At(Anchor::Top, {0, portrait ? 4 : -6});
    title.SetLocalScale(portrait ? 1.2f : 0.82f);
}

void BuildWorldSelect(SceneObject& root) {
    auto& manager = root.Add<WorldSelectManager>();
    const StripScreenParts parts = BuildStripScreen(manager, Zi2Tileset::eWorld1, kHeaderHeight);
    parts.canvas.Get<SafeZoneX>().m_portraitCanvasReferenceHeight = kPortraitCanvasHeight;

    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) AddWorldIsland(parts.strip, worldId);
    AddButtonLayer(*manager.m_gameUiPortrait, true);
    AddButtonLayer(*manager.m_gameUiLandscape, false);
}

}  // namespace

void RegisterWorldSelectScene() {
    Scenes::Register(kWorldSelectSceneName, BuildWorldSelect);
}
