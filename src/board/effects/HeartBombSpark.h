#pragma once

#include "engine/Prelude.h"

/// Makes the spark on a fuse flicker.
class HeartBombSpark final : public Component {
private:
    void OnUpdate() override;
};
