#pragma once

#include "board/giants/HuntingGiant.h"
#include "board/roruze/Zi2Rozed.h"

/// Hunts as the giant UFO does, and holds each rozed that it touches in the air for a while.
class Zi2GiantWhirlwind final : public HuntingGiant {
public:
    float m_effectTime = 0;  // seconds

private:
    void Touch(Zi2Rozed& rozed) override { rozed.platter.ApplyWhirlwindEffect(m_effectTime); }
};
