#pragma once

#include "board/BoardMessages.h"
#include "engine/Prelude.h"

class Zi2Rozed;

/// What the player taps to make a rozed the towers' target. It is a ball, so it is the same from every side.
class RozedTapTarget final : public Component {
public:
    void SetMyRozed(Zi2Rozed& rozed);
    void OnTap();

    Handle<Zi2Rozed> myRozed;

private:
    void OnCreate() override { Listen(kOnTap, &RozedTapTarget::OnTap); }
};
