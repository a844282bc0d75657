#pragma once

#include "engine/Prelude.h"

/// A row of level packs that is dragged sideways, in a world whose unit is half the screen's height.
class LevelPackCoverAnchor final : public Component {
public:
    static Vec3 ConvertPixelCoordsToWorldCoords(Vec3 pixelPos);

    void OnLevelPackCoverPress(Vec3 pixelPos);
    void OnLevelPackCoverHold(Vec3 pixelPos);
    /// From 0, the rightmost, to 1.
    void SetSliderPosition(float position);

    float maxOffset = 0;  // the leftmost x, at most 0

private:
    Vec3 lpcInitialPosition{0};
    Vec3 lpcInitialAnchorPos{0};
};
