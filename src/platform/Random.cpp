#include "platform/Random.h"

#include <algorithm>
#include <random>

#include "platform/RunState.h"

namespace platform {
namespace {

constexpr int kFloatBits = 24;

// The standard fixes the generator's output but not that of its distributions, so the ranges are our own.
struct RandomState {
    std::mt19937_64 generator{0};
};

}  // namespace

void SeedRandom(std::uint64_t seed) {
    RunState<RandomState>().generator.seed(seed);
}

int RandomInt(int min, int end) {
    if (end <= min) return min;
    const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(RunState<RandomState>().generator() % count));
}

float RandomFloat(float min, float max) {
    const float share = static_cast<float>(RandomInt(0, 1 << kFloatBits)) / ((1 << kFloatBits) - 1);
    return std::clamp(min + (max - min) * share, std::min(min, max), std::max(min, max));
}

}  // namespace platform
