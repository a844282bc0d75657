#pragma once

#include "engine/Prelude.h"

/// The remains of a sold piggy bank. They use up the level's piggy-bank limit for good.
class SmashedPig final : public Component {
private:
    void OnCreate() override;
};
