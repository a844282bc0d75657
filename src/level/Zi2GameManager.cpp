/*
 * Runs a level from the hand-off to its end. OnCreate takes the hand-off and opens the board,
 * OnStart builds it and restores a saved game, and OnUpdate steps either the waves or the end of
 * the level. Whether snapshot.resumed() holds a game decides at each stage between saved state and
 * a fresh start. Goals report wins, losses and phase changes through ActionManager, and the
 * handlers subscribed in OnEnable pass them on to the members concerned.
 */
#include "level/Zi2GameManager.h"

#include "board/tiles/Zi2GameTile.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "core/balance/TwistManager.h"
#include "core/data/Numbers.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "engine/Engine.h"
#include "level/goals/GoalManager.h"
#include "progress/PersistentDataManager.h"

namespace {

// Degrees that roruze lean towards the camera.
constexpr float kRozedAngle = -60;
constexpr float kWorld2RozedAngle = -83;

/// A level that is missing leaves an empty board, which the player can quit.
std::shared_ptr<Zi2LevelDef> LevelOrEmptyBoard(int levelID) {
    if (auto def = GlobalData::LevelDef(levelID)) return def;
    LogError("There is no level with id {}", levelID);
    auto empty = std::make_shared<Zi2LevelDef>();
    empty->levelID = levelID;
    empty->m_disableDefaultDoor = true;
    empty->m_disableCookieJar = true;
    empty->ResizeMap(1, 1);
    return empty;
}

}  // namespace

Zi2GameManager::Zi2GameManager(Board& sharedBoard, GameCommonManager& commonManager, GoalManager& goalManager)
    : board(sharedBoard), gcm(commonManager), goals(goalManager) {}

Zi2GameManager* Zi2GameManager::Find() {
    const Board* running = Board::Find();
    return running ? running->Object().Find<Zi2GameManager>() : nullptr;
}

void Zi2GameManager::OnCreate() {
    GlobalData& handOff = GlobalData::Instance();
    snapshot.TakeFromHandOff();
    // GoalManager::OnCreate reads the goal queues through the board's definition, so the board
    // must be open before that component is created.
    board.Open(*this, LevelOrEmptyBoard(handOff._currentLevelID));
    // The mode is copied to the board, where GameCommonManager::CurrentDialogs looks for it.
    board.m_isChallengeModeLevel = handOff._isChallengeModeLevel;
    board.m_isMasteryChallengeModeLevel = handOff._isMasteryChallengeModeLevel;
    board.m_isMasteryModeLevel = handOff._isMasteryModeLevel;
    board.m_debugOverrideRozedAngle = def().tileset == Zi2Tileset::eWorld2 ? kWorld2RozedAngle : kRozedAngle;
    // The editor is opened without HandOverLevel, so the difficulty could still be that of an
    // earlier level.
    if (board.thisIsTheEditorLevel) handOff._currentGameDifficulty = Difficulty::hard;
    snapshot.RestoreCounters();
    ActionManager::TriggerHideMenuDismissButton();
}

void Zi2GameManager::OnEnable() {
    ActionManager& hub = ActionManager::instance();
    SubscribeWhileEnabled(hub.GameWonAction, [this] { levelEnd.HandleGameWon(); });
    SubscribeWhileEnabled(hub.GameLostAction, [this] { levelEnd.HandleGameLost(); });
    SubscribeWhileEnabled(hub.RequestAdvancePhaseAction, [this] { phases.HandleRequestAdvancePhase(); });
    SubscribeWhileEnabled(Shared<AppEvents>().pauseChanged, [this](bool isPaused) {
        if (isPaused) controls.HandleGoingToBackground();
    });
}

void Zi2GameManager::OnStart() {
    // Both pauses are cleared, since a goal's completion pause is lifted by its own task, which
    // need not finish when a level is left.
    Time2::instance().SetPaused(false);
    Time2::instance().SetPaused2(false);
    Time2::SetTimeScale(1);
    PersistentDataManager::instance().m_phaseChangeInProgress = false;
    // The questions in LevelTowers read this copy, so it is made before the board is built.
    SyncEnabledTowersToGlobalData();
    TwistManager::SetActiveTwist(def().m_twistList);
    layout.HandleOrientationChange(true);
    layout.SetInitialPhase();
    lighting.Apply(def().tileset);
    if (!board.perspectiveMode) CreateBackdrop();

    Zi2ConstructLevelFromDef(def().levelID);
    // Restored after construction, because the saved play goes onto a board that already stands.
    snapshot.RestorePlay();
    board.counters.AddToCoins(0);
    board.counters.AddToSparks(0);
    board.counters.AddToCookies(0);
    waves.UpdateWaveText();

    controls.PauseGame();
    ShowIntroduction();
    ufoPowerUp.ShowButtons();
    if (board.thisIsTheEditorLevel) hooks.InitEditor();

    if (snapshot.resumed()) {
        // By now construction has restored the goals, so the steps that a save cut short can be
        // taken up again.
        phases.FinishInterruptedAdvance();
        levelEnd.ShowDialogOfFinishedGame();
        goals.FinishInterruptedCompletions();
    }
    // Restoring goals raises no events, so this is what reports a win or loss already decided in a
    // saved game. On a fresh level the goals have just been cleared and there is normally nothing
    // to report.
    goals.MaybeEndGameAgain();
}

void Zi2GameManager::OnUpdate() {
    layout.HandleOrientationChange(false);
    board.power.Update();
    // Once the game is over the waves stand still, while power, path glow and terrain go on being
    // updated.
    if (board.gameOver) {
        levelEnd.Update();
    } else {
        waves.RunRoruze2Game();
    }
    pathGlow.Update();
    terrain.Update();
}

void Zi2GameManager::OnLateUpdate() {
    // By now the interface has been arranged for this frame's screen.
    layout.FrameBoard();
}

void Zi2GameManager::Zi2ConstructLevelFromDef(int levelID) {
    // Objects set themselves up when they are first shown, and the editor rebuilds the board while it is hidden.
    const bool wasShown = board.gameTilesGroup->IsActive();
    board.gameTilesGroup->SetActive(true);

    // Must come before the goals are reset, as they read their queues from the new definition.
    board.def = LevelOrEmptyBoard(levelID);
    goals.ResetRuntimeData();
    ActionManager::TriggerGameGoalsInitialized();

    terrain.CreateMapTiles();
    // Saved ground takes the place of the starting doodads, so what the player has already
    // destroyed does not come back.
    if (snapshot.resumed()) {
        snapshot.RestoreGround();
    } else {
        PlaceStartingDoodads();
    }
    if (!def().m_disableDefaultDoor) doorsAndRoads.SetSpawnTile(def().doorX, def().doorY, Direction::eInvalid);
    // Roads are laid once the door is set, and paths are worked out over the finished ground.
    doorsAndRoads.LayRoads();
    pathing.CalculatePathing();

    board.counters.numCoins = StartingCoins();
    board.counters.numSparks = StartingSparks();
    ActionManager::TriggerNumCoinsChanged(board.counters.numCoins);
    ActionManager::TriggerNumSparksChanged(board.counters.numSparks);

    // A resumed level does not get its starting towers again, as the player may have sold them
    // since.
    if (!snapshot.resumed()) BuildStartingTowers();
    phases.ShowHints();
    board.gameTilesGroup->SetActive(wasShown);
}

int Zi2GameManager::StartingCoins() const {
    if (snapshot.resumed()) return snapshot.resumed()->numCoins;
    const int perkLevel =
        PersistentDataManager::instance().GetPerkUpgradeLevel(board.WorldId(), PrestigePerkType::CoinBonus);
    if (perkLevel < 1 || board.Mode().IsAnyMastery()) return def().startingCoins;
    const double bonus = StaticDataManager::GetPerkBonusAmount(PrestigePerkType::CoinBonus, perkLevel);
    // The bonus loses its fraction before it is added: 200 starting coins and a bonus of 25.9 give
    // 225.
    return SaturatedSum(def().startingCoins, TruncateToInt(bonus));
}

int Zi2GameManager::StartingSparks() const {
    return snapshot.resumed() ? snapshot.resumed()->numSparks : def().startingSparks;
}

void Zi2GameManager::SyncEnabledTowersToGlobalData() const {
    GlobalData::Instance().enabledTowers = def().enabledTowers;
}

void Zi2GameManager::CreateBackdrop() const {
    // The tileset's name goes in twice, so a name of N loads roruzeprefabs/N/BGSprite_N. Without
    // such a template the level has no backdrop.
    const Template* backdrop = LoadTemplate(fmt::format("roruzeprefabs/{0}/BGSprite_{0}", NameOf(def().tileset)));
    if (backdrop) backdrop->Instantiate(Scenes::Current());
}

void Zi2GameManager::PlaceStartingDoodads() {
    for (int y = 0; y < def().mapHeight; ++y) {
        for (int x = 0; x < def().mapWidth; ++x) {
            // A cell that the array does not cover reads as eNone, so an array smaller than the
            // map is allowed.
            const DoodadType type = def().doodadArray.ValueOr(x, y, DoodadType::eNone);
            if (type != DoodadType::eNone) doodads.AddRemoveDoodad(x, y, type, PlacementMode::ePlayMode_Spawn);
        }
    }
}

void Zi2GameManager::BuildStartingTowers() {
    for (int x = 0; x < def().mapWidth; ++x) {
        for (int y = 0; y < def().mapHeight; ++y) {
            const TowerType type = def().preplacedTowerArray.ValueOr(x, y, TowerType::None);
            if (type == TowerType::None) continue;
            board.theMap.GetGameTile(x, y).BuildPrePlacedTower(type, PlacementMode::ePlayMode_Spawn);
        }
    }
}

void Zi2GameManager::ShowIntroduction() {
    // These levels have no intro dialog whose dismissal could bring up the tutorials, so they are
    // shown directly.
    if (snapshot.resumed() || board.thisIsTheEditorLevel) {
        hooks.ShowTutorials();
        return;
    }
    challenge.ShowInstructionsAtStartOfRun();
    // Both dialogs are set, one on and the other off, whatever state the scene left them in.
    SetShown(gcm.m_levelIntroDialog, !board.m_isMasteryModeLevel);
    SetShown(gcm.m_masteryModeLevelIntroDialog, board.m_isMasteryModeLevel);
}
