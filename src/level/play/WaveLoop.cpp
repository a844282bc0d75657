/*
 * Drives a level's waves one frame at a time. DrawWave fills the counts of rozeds to send, for the
 * default door here and for each spawn spot in the spot itself, and RunSpawnTick drains them all
 * on one shared timer. Once the counts are empty and no rozed is active, waveTimer runs down and
 * StartNextWave raises the wave number, draws again and settles whether the level is won or lost.
 * A separate timer destroys presents, whatever the waves are doing.
 */
#include "level/play/WaveLoop.h"

#include <algorithm>

#include "board/doodads/SpawnSpot.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/balance/WaveDefs.h"
#include "core/data/Numbers.h"
#include "core/services/ActionManager.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Text.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "level/map/TileContents.h"
#include "progress/PersistentDataManager.h"

namespace {

constexpr float kSpawnInterval = 0.9f;  // seconds
constexpr int kWavesBetweenSaves = 4;

}  // namespace

void WaveLoop::RunRoruze2Game() {
    // Comes before the early returns below, so presents also run out during the start delay and
    // the gap between waves.
    RunPresentSelfDestruct();

    // The frame that takes the timer to zero draws the first wave and goes on to the spawn tick.
    // Later frames skip this block, so the draw happens once for each delay. If the timer is
    // already zero on entry, nothing is drawn and the present counts stand.
    if (startGameTimer > 0) {
        startGameTimer -= Time2::deltaTime();
        if (startGameTimer > 0) return;
        DrawWave();
    }
    if (WaveIsOver()) {
        waveTimer -= Time2::deltaTime();
        if (waveTimer > 0) return;
        StartNextWave();
    }
    RunSpawnTick();
}

void WaveLoop::UpdateWaveText() {
    const Board& board = m_game.board;
    const Zi2LevelDef& def = *board.def;
    // Once a spawn spot has been seen this stays true, so the label does not fall back to "None"
    // when the spots are gone later.
    m_levelHasSpawns = m_levelHasSpawns || !board.spawnSpots.empty();

    // Normal levels count down and include the current wave: with 10 waves, wave 3 shows 10 + 1 -
    // 3 = 8. Other levels show the wave number itself.
    const int number =
        def.levelType == Zi2LevelType::eNormal ? SaturatedSum(def.numWaves, 1 - board.currentWave) : board.currentWave;
    const std::string text = def.m_disableDefaultDoor && !m_levelHasSpawns ? "None" : std::to_string(number);
    const InBothLayouts& labels = m_game.gcm.waveNumberTexts;
    for (SceneObject* label : {labels.landscape, labels.portrait}) {
        if (label) label->Get<Text>().SetText(text);
    }
}

Zi2Rozed* WaveLoop::CreateRozed(RozedType type, int x, int y) const {
    return CreateRozed(PrefabOf(type), x, y);
}

const Template* WaveLoop::PrefabOf(RozedType type) const {
    return LoadTemplate(Zi2Rozed::PrefabPath(m_game.def().tileset, type, m_game.board.perspectiveMode));
}

// The count left serves as the step in the wave, so steps run from the full count down to 1. A
// null result passes through CreateRozed as null, and that tick sends nothing.
const Template* WaveLoop::GetNextRozedPrefab(int currentWaveDefID, int numRoruzeLeftToSpawnThisWave) const {
    const RozedType type = RozedAtStep(currentWaveDefID, numRoruzeLeftToSpawnThisWave);
    return type == RozedType::eNone ? nullptr : PrefabOf(type);
}

Zi2Rozed* WaveLoop::CreateRozed(const Template* prefab, int x, int y) const {
    if (!prefab) return nullptr;
    const Board& board = m_game.board;

    SceneObject& object = prefab->Instantiate(*board.roruzeGroup);
    object.SetLocalPosition(board.theMap.GetGameTileLocalPos(x, y));
    auto& rozed = object.Get<Zi2Rozed>();
    // The position and the parent tile are set before Init, so that Init runs with both in place.
    rozed.SetParentTile(x, y);
    rozed.Init();
    return &rozed;
}

void WaveLoop::ResumeSpawnSpots() const {
    DrawSpawnSpotWaves();
    // DrawWave sets waveTimer to the full gap and only a finished wave counts it down. At 2.5 the
    // wave was still under way, while 1.2 means that its gap had begun, so the counts just drawn
    // are cleared to keep the spots from sending that wave twice.
    const bool waveWasOver = waveTimer < kWaveGap;
    for (SpawnSpot* spot : m_game.board.spawnSpots) {
        if (spot && waveWasOver) spot->numRoruzeLeftToSpawnThisWave = 0;
    }
}

bool WaveLoop::WaveIsOver() const {
    const Board& board = m_game.board;
    const auto hasMoreToSend = [](const SpawnSpot* spot) { return spot && spot->numRoruzeLeftToSpawnThisWave > 0; };
    // With m_disableCookieJar set, a wave is never over, so the level stays on the wave it has.
    return !board.def->m_disableCookieJar && board.activeRoruze.empty() && numRoruzeLeftToSpawnThisWave_Old <= 0 &&
           std::none_of(board.spawnSpots.begin(), board.spawnSpots.end(), hasMoreToSend);
}

void WaveLoop::DrawWave() {
    Board& board = m_game.board;
    const WaveDefInfo wave = GetWaveDefInfo(board.def->waveTypes, board.currentWave);
    numRoruzeLeftToSpawnThisWave_Old = board.def->m_disableDefaultDoor ? 0 : wave.numRoruzeLeftToSpawnThisWave;
    currentWaveDefID_Old = wave.currentWaveDefID;
    board.nextRozedID = 0;
    waveTimer = kWaveGap;
    UpdateWaveText();
    DrawSpawnSpotWaves();
}

void WaveLoop::DrawSpawnSpotWaves() const {
    for (SpawnSpot* spot : m_game.board.spawnSpots) {
        if (spot) spot->DrawWave(m_game.board.currentWave);
    }
}

void WaveLoop::StartNextWave() {
    Board& board = m_game.board;
    // Kept before the number goes up, because the actions below report the wave that ended, not
    // the one just drawn.
    const int survivedWave = board.currentWave;
    ActionManager::TriggerAddInterest();
    ++board.currentWave;
    DrawWave();

    if (board.def->levelType == Zi2LevelType::eEndless) {
        ActionManager::TriggerWaveSurvivedAction(survivedWave);
    } else if (board.def->levelType == Zi2LevelType::eNormal && survivedWave >= board.def->numWaves) {
        // With numWaves at 10, surviving wave 9 plays on and surviving wave 10 ends the level.
        // Without a win goal that alone wins; with one, the goal must be completed by now or the
        // game is lost.
        ActionManager::TriggerLastWaveSurvivedAction();
        if (!GoalManager::IsThereAWinGoal() || GoalManager::IsAWinGoalCompleted()) {
            ActionManager::TriggerGameWon();
        } else {
            ActionManager::TriggerGameLost();
        }
    }
    // Last, so that the snapshot holds the new wave and what the old one did for the goals.
    if (board.currentWave % kWavesBetweenSaves == 0) m_game.snapshot.SaveUnlessOver();
}

void WaveLoop::RunSpawnTick() {
    const Board& board = m_game.board;
    if (board.gameOver || PersistentDataManager::instance().m_phaseChangeInProgress) return;
    // The return above leaves the timer untouched, so a phase change holds the spawn rhythm where
    // it was.
    nextRozedTimer -= Time2::deltaTime();
    if (nextRozedTimer > 0) return;
    // The timer is set, not added to, so a long frame gives one tick and no burst of rozeds to
    // catch up.
    nextRozedTimer = kSpawnInterval;

    // A door that is hidden or destroyed still uses up its wave.
    if (numRoruzeLeftToSpawnThisWave_Old > 0) {
        if (board.myDoor && board.myDoor->IsActiveInScene()) {
            SpawnRozed(board.Spawn_i, board.Spawn_j, currentWaveDefID_Old, numRoruzeLeftToSpawnThisWave_Old);
        }
        --numRoruzeLeftToSpawnThisWave_Old;
    }
    for (SpawnSpot* spot : board.spawnSpots) {
        if (!spot || spot->numRoruzeLeftToSpawnThisWave <= 0) continue;
        // A spot that is not valid for this wave still has its count lowered below; otherwise
        // WaveIsOver would wait for it for ever.
        if (spot->IsValidForThisWave())
            SpawnRozed(spot->x, spot->y, spot->currentWaveDefID, spot->numRoruzeLeftToSpawnThisWave);
        --spot->numRoruzeLeftToSpawnThisWave;
    }
}

void WaveLoop::SpawnRozed(int x, int y, int currentWaveDefID, int numRoruzeLeftToSpawnThisWave) const {
    // A gap in the wave or a missing template creates nothing, and then no sound is played.
    if (CreateRozed(GetNextRozedPrefab(currentWaveDefID, numRoruzeLeftToSpawnThisWave), x, y))
        SoundManager::PlayWorldSound(m_game.board.assets.spawnRoruzEound);
}

void WaveLoop::RunPresentSelfDestruct() {
    secondsUntilNextPresentDies -= Time2::deltaTime();
    if (secondsUntilNextPresentDies > 0) return;
    // Read again at each restart, so a changed interval takes effect from the next countdown.
    secondsUntilNextPresentDies = secondsBetweenPresentSelfDestruct;
    KillAPresent();
}

void WaveLoop::KillAPresent() const {
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        auto* obstacle = ObstacleOn(*tile);
        if (obstacle && obstacle->isSweaterPresent) {
            obstacle->KillMeNow(true, true, true);
            // One present goes per interval, the first in map order. Without this return they
            // would all go at once.
            return;
        }
    }
}
