/*
 * Drives the game through one short run: it fills a temporary data folder, starts the App on it,
 * and advances it by frames of fixed length through scenes, moves and menus. The clock's start and
 * the seed are fixed too, so that a run can be repeated. Exceptions that the game logs do not stop
 * the run; a hook keeps the first of them, and only Finish throws it. A caller therefore has to
 * end with Finish, or such an exception goes unnoticed.
 */
#include "fuzz/Trial.h"

#include <fstream>

#include "board/doodads/Zi2Obstacle.h"
#include "board/pickups/Toast.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "core/GlobalData.h"
#include "core/services/ActionManager.h"
#include "engine/animation/Animator.h"
#include "engine/widgets/WidgetQueries.h"
#include "fuzz/SampleLevel.h"
#include "level/StartLevel.h"
#include "level/Zi2GameManager.h"
#include "level/map/TileContents.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "progress/PersistentDataManager.h"
#include "progress/cloud/CloudDocument.h"
#include "progress/cloud/CloudSave.h"
#include "progress/economy/ConfirmPrestigeDialogManager.h"
#include "progress/economy/ShopDialogManager.h"
#include "progress/economy/UpgradeDialogManager.h"
#include "progress/files/JsonRecords.h"
#include "progress/files/ProgressFile.h"
#include "progress/files/SnapshotCheck.h"

namespace {

using namespace std::chrono;

constexpr platform::TimePoint kStartTime = sys_days(2024y / June / 12) + 12h;
constexpr float kFrameTime = 0.1f;  // seconds; a slow device covers more of a level for the same work
constexpr float kSceneChangeTime = 2 * kFrameTime;
constexpr int kMoves = 16;
constexpr float kTimeBetweenMoves = 0.5f;
constexpr int kTilesBetweenMoves = 11;
constexpr float kGloryTime = 2.5f;  // until the win dialog has opened and the pickups have collected themselves

/// What drawing would work out.
void Look() {
    Animator::PoseAll();
    VisibleTexts();
}

/// Opens the tile's menu and, by turns, does what it offers.
void MakeMove(Zi2GameManager& game, int move) {
    const TileMap& map = game.board.theMap;
    // Strides over the map and wraps round: on the sample level's 49 tiles, move 5 lands on 55 %
    // 49 = 6. As 11 and 49 share no factor, the 16 moves there reach 16 different tiles.
    Zi2GameTile& tile = *map.begin()[move * kTilesBetweenMoves % (map.width() * map.height())];
    if (!tile.showMyTerrainCube) return;

    bool mayBuild = false;
    // Has to be subscribed before the tile is pressed. The flag stays false when the press does
    // not bring up the build menu, and the move then upgrades or sells.
    const Subscription offer = ActionManager::instance().ShowBuildMenuAction.Subscribe(
        [&](int, int) { mayBuild = !game.taps.buildingWouldBlockPath; });
    game.taps.TilePressed(tile.ID);
    ActionManager::TriggerHideBuildMenu();
    ActionManager::TriggerHideSellUpgradeMenu();

    if (mayBuild) {
        tile.BuildTowerNormally(TowerFlags::kKinds[move % TowerFlags::kKinds.size()]);
    } else if (tile.myTower && move % 2 == 0) {
        tile.UpgradeTower(false);
    } else {
        // Also reached for a tile without a tower, so selling where nothing stands is tried too.
        tile.SellTower();
    }
}

void CheckSnapshotReadsBack(const Zi2GameManager& game) {
    if (game.board.thisIsTheEditorLevel) return;
    // Takes the way of a saved game without the disk: capture, write, read, and check against the
    // level being played. A mismatch throws straight out of Play.
    CheckSnapshotFitsLevel(ReadGameInProgress(ToJson(game.snapshot.Capture())), game.def());
}

}  // namespace

// Members are built in the order of their declaration, and this depends on it: the folder must
// exist before Options writes into it, and the message and the hook before the App starts, so that
// exceptions logged during the start are caught.
Trial::Trial(const Files& files)
    : m_logHook([this](const platform::LogEntry& entry) {
          // Keeps the first exception only, since later ones may merely follow from it.
          if (entry.type == platform::LogType::Exception && m_exception.empty())
              m_exception = fmt::format("{} escaped from {}", entry.message, entry.stackTrace);
      }),
      m_app(Options(files)) {}

/// The files are there when the game starts, as on a player's disk.
AppOptions Trial::Options(const Files& files) const {
    const std::filesystem::path dataFolder = m_folder.path() / "data";
    std::filesystem::create_directory(dataFolder);
    for (const auto& [name, bytes] : files) {
        // relative_path drops a leading root, so that joining an absolute name does not replace
        // the data folder. The stream is a temporary and closes at the end of the statement,
        // before the App starts.
        std::ofstream(dataFolder / std::filesystem::path(name).relative_path(), std::ios::binary) << bytes;
    }
    // The function is called after Options has returned, so it holds its own copy of the path.
    const auto prepare = [shipped = m_folder.path() / "shipped"] {
        std::filesystem::create_directory(shipped);
        // The links point into the shipped folder in force until now, so they must be made before
        // SetShippedFolder changes it.
        for (const char* part : {"assets", "fonts"})
            std::filesystem::create_directory_symlink(platform::ShippedFolder() / part, shipped / part);
        platform::SetShippedFolder(shipped);
        platform::SetClock(kStartTime);
        GlobalData::SetLevelDef(kSampleLevelId, SampleLevel());
    };
    return {.dataFolder = dataFolder, .seed = 1, .firstScene = "", .prepare = prepare};
}

void Trial::Wait(float seconds) {
    // Rounds because 0.1 has no exact float, and a quotient just under a whole number would lose a
    // frame if it were cut off. Half a second gives 5 frames.
    for (long frames = std::lround(seconds / kFrameTime); frames > 0; --frames) m_app.Frame(kFrameTime);
}

void Trial::Open(std::string_view scene) {
    Scenes::Load(scene);
    Wait(kSceneChangeTime);
    Look();
}

void Trial::StartSampleSlot(LevelMode mode) {
    PersistentDataManager::instance().UnlockLevelSlot(kSampleSlot, false);
    StartLevel(kSampleSlot, mode);
    Wait(kSceneChangeTime);
}

void Trial::Play() {
    Wait(kSceneChangeTime);
    Zi2GameManager* game = Zi2GameManager::Find();
    // No level may have opened, for instance when no saved game was resumed.
    if (!game) return;
    Look();
    game->taps.editorMode = EditorMode::ePlayGame;
    game->controls.DismissLevelIntroDialog();
    game->controls.UnpauseGame();
    game->controls.SetGameSpeed2x();
    // At most 16 moves of half a second each, which makes 80 frames.
    for (int move = 0; move < kMoves && !game->board.gameOver; ++move) {
        MakeMove(*game, move);
        Wait(kTimeBetweenMoves);
    }
    Look();
    // Has to come before Win, which ends the level.
    CheckSnapshotReadsBack(*game);
    Win();
}

void Trial::Win() {
    ActionManager::TriggerGameWon();
    Wait(kGloryTime);
}

void Trial::UseProfile() {
    Open(kWorldSelectSceneName);
    Open(kLevelSelectSceneName);
    for (std::string_view dialog :
         {UpgradeDialogManager::kSceneName, ShopDialogManager::kSceneName, ConfirmPrestigeDialogManager::kSceneName}) {
        // No frame runs between these loads, so the three dialogs open together and share the one
        // wait below.
        Scenes::LoadOnTop(dialog);
    }
    Wait(kSceneChangeTime);

    StartSampleSlot({.isChallengeModeLevel = true});
    Zi2GameManager& game = Zi2GameManager::Instance();
    game.controls.UnpauseGame();
    for (const Zi2GameTile* tile : game.board.theMap) {
        if (Zi2Obstacle* obstacle = ObstacleOn(*tile); obstacle && !obstacle->notTargetable && !obstacle->isTheDoor)
            obstacle->KillMeNow(true, true, true);
    }
    // Dropped before Win, whose wait is long enough for pickups to collect themselves.
    Toast::Drop(*game.board.assets.worldCurrencyToastPrefab, Vec3{0});
    Win();
    PersistentDataManager::instance().ActivatePrestige(kSampleWorld);
}

void Trial::Finish() const {
    // Comes before the reading back, so that a logged exception is reported rather than a read
    // error that it may have caused.
    if (!m_exception.empty()) throw std::runtime_error(m_exception);
    // The results are dropped; what matters is whether the readers throw.
    ReadProgressFile(WriteProgressFile(PersistentDataManager::instance().gameProgress()));
    ReadCloudDocument(GenerateFullSaveDataJson());
}
