#pragma once

#include "engine/scene/Message.h"

// From a world button to its target.
inline constexpr engine::Message<> kOnTap{"OnTap"};

// Broadcast to the tiles group.
inline constexpr engine::Message<int> kStartGlow{"StartGlow"};  // the distance to the jar of the tiles that glow
inline constexpr engine::Message<> kShowOilSprite{"ShowOilSprite"};
inline constexpr engine::Message<> kHideOilSprite{"HideOilSprite"};
inline constexpr engine::Message<> kDeactivateAllPowerTowers{"DeactivateAllPowerTowers"};

// Broadcast to the roruze group.
inline constexpr engine::Message<> kSetAnimSpeed1x{"SetAnimSpeed1x"};
inline constexpr engine::Message<> kSetAnimSpeed2x{"SetAnimSpeed2x"};

// For the looks of a template to answer, if they care to.
inline constexpr engine::Message<> kOnDropPassengers{"OnDropPassengers"};  // to a giant that is about to leave
inline constexpr engine::Message<> kPoolPostInit{"PoolPostInit"};  // to a pooled effect that has been put in its place
