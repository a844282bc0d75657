#pragma once

#include <cstdint>

/// The game's one random source. A seed gives the same numbers with every compiler; until seeded, the seed is 0.
namespace platform {

void SeedRandom(std::uint64_t seed);
/// From `min` up to but not including `end`; `min` when the range is empty.
int RandomInt(int min, int end);
/// From `min` to `max`.
float RandomFloat(float min, float max);

}  // namespace platform
