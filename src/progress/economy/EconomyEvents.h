#pragma once

#include "engine/Prelude.h"

/// `Shared<EconomyEvents>()`: what a level hears of the upgrades dialog and the shop, which open over its intro.
struct EconomyEvents {
    Event<> dialogClosed;
};
