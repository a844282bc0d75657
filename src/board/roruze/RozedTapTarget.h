#pragma once

#include "engine/Prelude.h"

class Zi2Rozed;

inline constexpr Message<> kRozedTapped{"OnTap"};

/// What the player taps to make a rozed the towers' target. It is a ball, so it is the same from every side.
class RozedTapTarget final : public Component {
public:
    void OnTap();

    Handle<Zi2Rozed> myRozed;

private:
    void OnCreate() override { Listen(kRozedTapped, &RozedTapTarget::OnTap); }
};
