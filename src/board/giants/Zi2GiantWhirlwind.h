#pragma once

#include <cstdint>
#include <span>

#include "board/giants/HuntingGiant.h"
#include "board/roruze/Zi2Rozed.h"

/// Hunts as the giant UFO does, and holds each rozed that it touches in the air for a while.
class Zi2GiantWhirlwind final : public HuntingGiant {
public:
    /// What is gained by buying at each price, and selling at the best one from there on.
    static std::int64_t stockmax(std::span<const int> prices);

    float m_effectTime = 0;  // seconds

private:
    void Touch(Zi2Rozed& rozed) override { rozed.platter.ApplyWhirlwindEffect(m_effectTime); }
};
