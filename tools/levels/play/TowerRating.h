#pragma once

#include "core/data/Vocabulary.h"

/// What a seasoned player knows of a tower of one kind and level in the running level, read from its template.
struct TowerRating {
    float reach = 0;        // tiles
    float dps = 0;          // damage a second to one target
    float crowdFactor = 1;  // how many roruze of a wave it hurts at once
    float slowing = 0;      // the share by which it lengthens a walk past it
    bool hitsObstacles = false;
    int upgradeCost = 0;  // 0 when it cannot be upgraded here
};

TowerRating RateTower(TowerType type, int level);
