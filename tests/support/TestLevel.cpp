/*
 * Puts a level definition in the place of one slot's level, loads the game scene with it and turns
 * taps into actions on towers. The constructor needs its order: the app starts and registers the
 * definition, then the player's progress is set, then the scene loads, and one step lets it come
 * up. The tower actions go through Open, which checks the menu before the tile is told to act.
 */
#include "support/TestLevel.h"

#include <limits>

#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/services/ActionManager.h"
#include "level/StartLevel.h"
#include "progress/PersistentDataManager.h"

namespace {

AppOptions AppWithLevel(Zi2LevelDef def, const TestLevelOptions& options) {
    const bool isEditor = options.slot == TestLevelOptions::kEditorSlot;
    // The ID must be set before the definition moves into the callback, which registers it under
    // that ID. The callback runs at every start of the app, so the level is there again after
    // QuitAndResume.
    def.levelID = isEditor ? kEditorLevelId : StaticDataManager::GetLevelIdForSlot(options.slot);
    return {
        .screenSize = options.screenSize, .seed = options.seed, .firstScene = "", .prepare = [def = std::move(def)] {
            GlobalData::SetLevelDef(def.levelID, def);
        }};
}

}  // namespace

TestLevel::TestLevel(Zi2LevelDef def, const TestLevelOptions& options)
    : m_mode(options.mode), m_worldId(WorldOfSlot(options.slot)), m_app(AppWithLevel(std::move(def), options)) {
    PersistentDataManager& store = PersistentDataManager::instance();
    if (options.slot != TestLevelOptions::kEditorSlot) store.UnlockLevelSlot(options.slot, true);
    if (m_mode.isChallengeModeLevel) store.SetChallengeModeInProgress(m_worldId, 1, 0);
    if (m_mode.isMasteryChallengeModeLevel) store.SetMasteryChallengeModeInProgress(m_worldId, 1, 0);
    if (options.prepare) options.prepare();

    // The editor's level belongs to no slot, so it bypasses StartLevel and names its level ID
    // itself.
    if (options.slot == TestLevelOptions::kEditorSlot) {
        GlobalData::Instance()._currentLevelID = kEditorLevelId;
        Scenes::Load(kGameSceneName);
    } else {
        GlobalData::Instance()._currentLevelSelectWorldId = m_worldId;
        StartLevel(options.slot, m_mode);
    }
    m_app->Step();
    if (!options.stayAtIntro) Play();
}

Zi2GameTile& TestLevel::Tile(int x, int y) {
    Zi2GameTile* tile = board().theMap.GetGameTileNull(x, y);
    if (!tile) throw DriveError("the board has no tile {} {}", x, y);
    return *tile;
}

void TestLevel::Play() {
    game().controls.DismissLevelIntroDialog();
    game().controls.UnpauseGame();
}

void TestLevel::HoldWaves() {
    game().waves.startGameTimer = std::numeric_limits<float>::max();
}

TestLevel::Menu TestLevel::TapTile(int x, int y) {
    Menu menu = Menu::None;
    ActionManager& hub = ActionManager::instance();
    // The menu is taken from the action that the tap triggers, not from the screen. Both handlers
    // write to a local, so the subscriptions are held only for this call. A blocked tile asks for
    // the build menu as well; the flag tells the two apart.
    const Subscription build = hub.ShowBuildMenuAction.Subscribe(
        [&](int, int) { menu = game().taps.buildingWouldBlockPath ? Menu::Blocked : Menu::Build; });
    const Subscription sell = hub.ShowSellUpgradeMenuAction.Subscribe([&](int, int) { menu = Menu::SellUpgrade; });
    m_app->TapTile(x, y);
    return menu;
}

void TestLevel::Build(int x, int y, TowerType type) {
    Open(x, y, Menu::Build);
    Tile(x, y).BuildTowerNormally(type);
}

void TestLevel::Upgrade(int x, int y) {
    Open(x, y, Menu::SellUpgrade);
    Tile(x, y).UpgradeTower(false);
}

void TestLevel::Sell(int x, int y) {
    Open(x, y, Menu::SellUpgrade);
    Tile(x, y).SellTower();
}

void TestLevel::Activate(int x, int y) {
    Open(x, y, Menu::SellUpgrade);
    TowerBrain& tower = *Tile(x, y).myTower;
    if (tower.towerType == TowerType::HeartBomb) {
        tower.myTurret3D->TriggerDetonationCountdown();
    } else {
        tower.Object().Send(kOnActivate);
    }
}

void TestLevel::CloseMenus() {
    ActionManager::TriggerHideBuildMenu();
    ActionManager::TriggerHideSellUpgradeMenu();
    ActionManager::TriggerHideMenuDismissButton();
}

bool TestLevel::RunToEnd(float seconds) {
    return m_app->WaitUntil([] { return board().gameOver; }, seconds);
}

bool TestLevel::QuitAndResume() {
    m_app.Restart();
    PersistentDataManager& store = PersistentDataManager::instance();
    // Each challenge mode has a saved game per world, the normal mode a single one. With none in
    // progress no scene is loaded, and no board is found below.
    if (m_mode.isChallengeModeLevel) {
        if (store.ChallengeModeIsInProgress(m_worldId)) store.LoadChallengeModeGameInProgress(m_worldId);
    } else if (m_mode.isMasteryChallengeModeLevel) {
        if (store.MasteryChallengeModeIsInProgress(m_worldId)) store.LoadMasteryChallengeModeGameInProgress(m_worldId);
    } else if (store.IsGameInProgress()) {
        store.LoadGameInProgress();
    }
    m_app->Step();
    return Board::Find() != nullptr;
}

void TestLevel::Open(int x, int y, Menu expected) {
    const Menu opened = TapTile(x, y);
    // Closed before the check, so that a wrong menu does not stay open when this throws.
    CloseMenus();
    if (opened != expected)
        throw DriveError("a tap on tile {} {} opened menu {}, not {}", x, y, ToInt(opened), ToInt(expected));
}
