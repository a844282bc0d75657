#pragma once

#include <string_view>
#include <vector>

#include "levels/source/Phrase.h"

/// One move of the short plan that some levels keep for the `solution` player.
struct PlanStep {
    enum class Kind {
        Build,     // "build Glue 3,4"
        Upgrade,   // "upgrade 3,4"
        Sell,      // "sell 3,4"
        Activate,  // "activate 3,4"
        Destroy,   // "destroy 3,4": this obstacle comes first, and the plan waits until it is gone
        Wave,      // "wave 5": the plan waits for that wave
    };

    Kind kind = Kind::Build;
    TileCoords tile;
    TowerType tower = TowerType::None;
    int wave = 0;
};

using Plan = std::vector<PlanStep>;

PlanStep ReadPlanStep(Phrase phrase);
/// One step a line.
Plan ReadPlan(std::string_view text);
