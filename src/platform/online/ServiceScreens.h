#pragma once

#include <functional>
#include <memory>

#include "platform/RunState.h"

namespace platform {

class SignInAttempt;

/// The screens that a phone's services bring along. Here the game draws them, and says so at start-up.
struct ServiceScreens {
    static ServiceScreens& instance() { return RunState<ServiceScreens>(); }

    std::function<void(std::shared_ptr<SignInAttempt>)> askForCode = [](const auto&) {};
    std::function<void()> showLeaderboard = [] {};
};

}  // namespace platform
