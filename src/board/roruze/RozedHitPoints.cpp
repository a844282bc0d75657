/*
 * Works out a rozed's full hit points from its wave and the level. The base grows by a fixed
 * amount per wave, endless levels add an extra, and then difficulty and the caller's multiplier
 * scale the sum. Each scaling truncates to a whole number, so changing their order can change the
 * result.
 */
#include "board/roruze/RozedHitPoints.h"

#include <array>

#include "core/data/Numbers.h"
#include "core/levels/Zi2LevelDef.h"

namespace {

constexpr int kHitPointsPerWave = 80;
constexpr float kEasyFactor = 0.8f;
constexpr float kHardFactor = 1.2f;

/// From its first wave on, each step adds more with every tenth wave of an endless level. The steps add up.
struct EndlessStep {
    int firstWave;
    float factor;
};
constexpr std::array<EndlessStep, 5> kEndlessSteps{{{40, 1}, {80, 1.5f}, {120, 2}, {160, 3}, {200, 4}}};

int Scaled(int hitPoints, float factor) {
    return TruncateToInt(static_cast<float>(hitPoints) * factor);
}

int EndlessExtra(int wave) {
    int extra = 0;
    for (const EndlessStep& step : kEndlessSteps) {
        // Stopping here relies on the steps being sorted by first wave.
        if (wave < step.firstWave) break;
        // For wave 85 the first step counts 5 tens and adds 5 * 1 * 85 * 5 = 2125. The second
        // counts 1 and adds 637 of 637.5, which makes 2762.
        const int tens = (wave - step.firstWave) / 10 + 1;
        extra =
            SaturatedSum(extra, TruncateToInt(static_cast<float>(tens) * step.factor * static_cast<float>(wave) * 5));
    }
    return extra;
}

}  // namespace

float RozedHitPoints(const Zi2LevelDef& def, int wave, Difficulty difficulty, float hpMultiplier) {
    // Wave 1 has exactly the level's starting value.
    const int level = SaturatedSum(def.rozedDiffStartLevel, wave - 1);
    int hitPoints = Scaled(SaturatedProduct(kHitPointsPerWave, level), def.rozedHealthMult);
    // Added before the difficulty factors, so these scale the extra too.
    if (def.levelType == Zi2LevelType::eEndless) hitPoints = SaturatedSum(hitPoints, EndlessExtra(wave));
    if (difficulty == Difficulty::easy) hitPoints = Scaled(hitPoints, kEasyFactor);
    if (difficulty == Difficulty::hard) hitPoints = Scaled(hitPoints, kHardFactor);
    return static_cast<float>(Scaled(hitPoints, hpMultiplier));
}
