/*
 * Runs a crowded board at double speed for 600 frames and listens to the mixed output through a
 * loopback device. Each pass spawns, steps the game and then renders a thirtieth of a second of
 * sound, and the highest sample of the whole run decides the result.
 */
#include <gtest/gtest.h>

#include "content/board/CombatTuning.h"
#include "engine/audio/Synthesiser.h"
#include "platform/SoundDevice.h"
#include "support/TestLevel.h"

namespace {

constexpr int kFramesPerSecond = 30;

/// Every kind of tower, three times over, along both sides of the road.
void LineTheRoadWithTowers() {
    std::size_t built = 0;
    for (Zi2GameTile* tile : TestLevel::board().theMap) {
        if (tile->myRoadTile || tile->myObstacle) continue;
        // The counter advances only on tiles that get a tower, so skipped road and obstacle tiles
        // leave no gap in the rotation.
        tile->RebuildTower(kArmedTowerTuning[built++ % std::size(kArmedTowerTuning)].type, kNumTowerLevels);
    }
}

TEST(SoundMix, ABusyWaveAtDoubleSpeedIsLoudButDoesNotClip) {
    Zi2LevelDef def = SketchLevel({".........", "D========", "........=", "J========", "........."});
    def.rozedHealthMult = 1;
    TestLevel level{def, {.slot = 201}};
    ASSERT_TRUE(platform::OpenLoopbackSoundDevice(kSynthesisRate));
    TestLevel::HoldWaves();
    TestLevel::board().currentWave = 12;
    TestLevel::board().counters.m_cookieJarHP = 1000;
    TestLevel::game().controls.SetGameSpeed2x();
    LineTheRoadWithTowers();

    float peak = 0;
    for (int frame = 0; frame < 20 * kFramesPerSecond; ++frame) {
        const RozedType type = frame % 40 == 0 ? RozedType::eBossNormal1 : RozedType::eNormal1;
        // Frame 40 brings a boss with 1 + 10 % 7 = 4 and 3, and frame 44 a normal one with 5 and
        // 1.
        if (frame % 4 == 0) TestLevel::game().waves.CreateRozed(type, 1 + frame / 4 % 7, frame % 8 == 0 ? 3 : 1);
        level->Step();
        for (const float sample : platform::RenderSound(kSynthesisRate / kFramesPerSecond))
            peak = std::max(peak, std::abs(sample));
    }
    // Without a lower bound, a silent mix would pass the clipping check.
    EXPECT_GT(peak, 0.3f);
    EXPECT_LT(peak, 1.f);
}

}  // namespace
