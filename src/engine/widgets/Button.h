#pragma once

#include "engine/widgets/Control.h"

namespace engine {

/// Acts when a finger that came down on it is lifted on it.
class Button final : public Control {
public:
    explicit Button(std::function<void()> action = {}) : onClick(std::move(action)) {}

    std::function<void()> onClick;

private:
    void OnTap() override {
        Call(feedback);
        Call(onClick);
    }
};

}  // namespace engine
