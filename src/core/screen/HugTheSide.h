#pragma once

#include "engine/Prelude.h"

/// Keeps its object at one edge of the main camera's view in landscape, and at the origin in portrait.
class HugTheSide final : public Component {
public:
    float offset = 0;        // inward, in half heights of the view
    bool averageIt = false;  // stay half way to where the edge of a 4:3 screen would be
    bool leftSide = false;

private:
    void OnUpdate() override;
};
