#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

/// Shown in a level, it tells how the player's Blaster measures up to what the level expects.
class DebugInfoPanel final : public Component {
public:
    Handle<Text> levelSlot;
    Handle<Text> levelNum;
    Handle<Text> upgradeLevelText;
    Handle<Text> damageScalarText;

private:
    void OnEnable() override;
};
