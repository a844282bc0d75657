#pragma once

#include "engine/Prelude.h"

class Zi2Rozed;

inline constexpr Message<> kRozedTapped{"OnTap"};

/// What the player taps to make a rozed the towers' target. It always faces the camera.
class RozedTapTarget final : public Component {
public:
    void OnTap();

    Handle<Zi2Rozed> myRozed;

private:
    void OnCreate() override { Listen(kRozedTapped, &RozedTapTarget::OnTap); }
    void OnUpdate() override;
};
