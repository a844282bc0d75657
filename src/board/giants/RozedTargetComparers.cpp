#include "board/giants/RozedTargetComparers.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"

namespace {

constexpr float kWhirlwindHoldTime = 2;  // seconds

float Rating(const Zi2Rozed& rozed, float worth) {
    const int stepsToJar = Board::Instance().theMap.GetGameTile(rozed.parentTile_i, rozed.parentTile_j).distFromDest;
    return (worth + 1) / static_cast<float>(std::max(stepsToJar + 1, 1));
}

float WhirlwindRating(const Zi2Rozed& rozed) {
    return Rating(rozed, kWhirlwindHoldTime - rozed.platter.m_whirlwindEffectSecondsRemaining);
}

}  // namespace

bool UFORozedTargetComparer::operator()(const Zi2Rozed* a, const Zi2Rozed* b) const {
    return Rating(*a, a->HP) > Rating(*b, b->HP);
}

bool WhirlwindRozedTargetComparer::operator()(const Zi2Rozed* a, const Zi2Rozed* b) const {
    return WhirlwindRating(*a) > WhirlwindRating(*b);
}
