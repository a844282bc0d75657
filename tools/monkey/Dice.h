#pragma once

#include <cstdint>
#include <iterator>
#include <random>

/// Random choices apart from the game's own. A seed gives the same ones with every compiler.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : m_source(seed) {}

    /// From 0 up to but not including `end`.
    int Below(std::integral auto end) { return static_cast<int>(m_source() % static_cast<std::uint64_t>(end)); }
    bool OneIn(int times) { return Below(times) == 0; }
    /// Above 0 and below 1.
    float Fraction() { return (static_cast<float>(Below(kSteps)) + 0.5f) / kSteps; }

    const auto& Pick(const auto& choices) { return choices[Below(std::size(choices))]; }

private:
    static constexpr int kSteps = 1 << 20;

    std::mt19937_64 m_source;
};
