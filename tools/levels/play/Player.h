#pragma once

#include <memory>

#include "levels/play/Hand.h"
#include "levels/source/Plan.h"

enum class PlayerKind { Solution, Naive, Newcomer, Idle, Reckless };

/// Someone who plays the running level.
class Player {
public:
    virtual ~Player() = default;

    /// Makes one move, or rests. Either way some time passes.
    virtual void Move(Hand& hand) = 0;
};

/// Only `Solution` and `Reckless` use the plan.
std::unique_ptr<Player> MakePlayer(PlayerKind kind, Plan plan);
