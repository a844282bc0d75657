#pragma once

#include <array>

#include "core/data/Vocabulary.h"

/// The kinds of tower that a level offers. The heart bomb has no flag: it is never built by the player.
class TowerFlags {
public:
    /// The kinds that have a flag, in the order in which level files store them.
    static constexpr std::array kKinds{TowerType::PiggyBank, TowerType::Blaster,      TowerType::Flashlight,
                                       TowerType::Glue,      TowerType::Boomerang,    TowerType::Shuriken,
                                       TowerType::Oil,       TowerType::UFO,          TowerType::Spider,
                                       TowerType::Whirlwind, TowerType::Battery,      TowerType::Crossbow,
                                       TowerType::PotOGold,  TowerType::JackOBlaster, TowerType::PunchingGlove};

    bool IsEnabled(TowerType kind) const { return (m_bits & BitOf(kind)) != 0; }
    void SetEnabled(TowerType kind, bool enabled) { m_bits = enabled ? m_bits | BitOf(kind) : m_bits & ~BitOf(kind); }

    bool operator==(const TowerFlags&) const = default;

private:
    static constexpr unsigned BitOf(TowerType kind) {
        return kind >= TowerType::Glue && kind <= TowerType::PunchingGlove ? 1U << ToInt(kind) : 0U;
    }

    unsigned m_bits = 0;
};
