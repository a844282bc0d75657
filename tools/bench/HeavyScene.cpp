/*
 * Builds a fight that stays equally crowded for as long as it is stepped. The constructor collects
 * the open road tiles, then StartFight holds the waves, builds the towers and runs a warm-up. From
 * then on Step tops the crowd up to m_numRoruze before it advances the level. RunWave sets that
 * number to 0, which leaves the board to the door's own wave.
 */
#include "HeavyScene.h"

#include "board/roruze/Zi2Rozed.h"
#include "content/board/CombatTuning.h"

namespace {

constexpr int kSlot = 201;  // where hits count in full
constexpr int kWave = 60;   // tough enough for every tower to have work
// Far above kWave, so that a benchmark can run many waves without reaching the last: 60 and the
// 105 of MemoryOverWaves make 165.
constexpr int kNumWaves = 999;
constexpr int kNumTowers = 40;
constexpr int kWarmUpFrames = 300;
constexpr int kMostSentInAFrame = 2;
constexpr int kRouteStride = 7;  // spreads newcomers along the route

Zi2LevelDef WindingLevel(Zi2Tileset tileset) {
    // The sketch has 42 dots, just enough room for the 40 towers. The empty comments keep a
    // formatter from joining the rows.
    Zi2LevelDef def = SketchLevel({".........",  //
                                   "D========",  //
                                   "........=",  //
                                   "=========",  //
                                   "=........",  //
                                   "=========",  //
                                   "........=",  //
                                   "J========",  //
                                   "........."});
    def.rozedHealthMult = 1;
    def.numWaves = kNumWaves;
    def.tileset = tileset;
    return def;
}

}  // namespace

HeavyScene::HeavyScene(int numRoruze, glm::ivec2 screenSize, Zi2Tileset tileset)
    : m_level(WindingLevel(tileset), {.slot = kSlot, .screenSize = screenSize}), m_numRoruze(numRoruze) {
    for (const Zi2GameTile* tile : TestLevel::board().theMap) {
        // Coordinates are kept, not tile pointers, so the route still holds after a restart. It
        // must be filled before StartFight, as SendRozed takes a remainder by its size.
        if (tile->myRoadTile && !tile->myObstacle) m_route.push_back(tile->GetMyTileCoords());
    }
    StartFight();
}

void HeavyScene::Restart() {
    TestLevel::game().controls.RestartLevel();
    m_level->Step(2);
    TestLevel::Play();
    StartFight();
}

void HeavyScene::RunWave() {
    const int wave = TestLevel::board().currentWave;
    m_numRoruze = 0;
    float& startDelay = TestLevel::game().waves.startGameTimer;
    // Shortens the wait to one frame at most and leaves a shorter one alone.
    startDelay = std::min(startDelay, Driver::kFrameTime);
    while (TestLevel::board().currentWave == wave) Step();
}

void HeavyScene::StartFight() {
    TestLevel::HoldWaves();
    TestLevel::board().currentWave = kWave;
    BuildTowers();
    for (int frame = 0; frame < kWarmUpFrames; ++frame) Step();
}

void HeavyScene::BuildTowers() {
    int built = 0;
    for (Zi2GameTile* tile : TestLevel::board().theMap) {
        if (tile->myRoadTile || tile->myObstacle || built == kNumTowers) continue;
        // The kinds take turns: with nine of them, 40 towers make four of each and a fifth of the
        // first four.
        tile->RebuildTower(kArmedTowerTuning[built++ % std::size(kArmedTowerTuning)].type, kNumTowerLevels);
    }
}

void HeavyScene::Step() {
    Board& board = TestLevel::board();
    board.counters.m_cookieJarHP = 1000;
    // At two a frame, an empty board has its usual 80 after 40 frames, well within the warm-up.
    for (int sent = 0; sent < kMostSentInAFrame && std::ssize(board.activeRoruze) < m_numRoruze; ++sent) SendRozed();
    m_level->Step();
}

void HeavyScene::SendRozed() {
    const TileCoords at = m_route[m_numSent * kRouteStride % m_route.size()];
    const bool isBossDue = m_numSent % 10 == 9;
    // Needs five plain types in a row from eSlow. Of ten newcomers, numbers 0 to 8 take offsets 0
    // to 4 and then 0 to 3, and number 9 is a boss.
    const auto plain = static_cast<RozedType>(ToInt(RozedType::eSlow) + m_numSent % 5);
    TestLevel::game().waves.CreateRozed(isBossDue ? RozedType::eBossNormal1 : plain, at.x, at.y);
    ++m_numSent;
}
