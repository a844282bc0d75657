/*
 * Orders roruze by a worth divided by their distance from the jar. The two comparers differ in
 * what they count as worth: hit points, or how little of a whirlwind's hold is left.
 */
#include "board/giants/RozedTargetComparers.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"

namespace {

float Rating(const Zi2Rozed& rozed, float worth) {
    const int stepsToJar = Board::Instance().theMap.GetGameTile(rozed.parentTile_i, rozed.parentTile_j).distFromDest;
    // A worth of 9 rates 10 at the jar and 2 at four steps. Adding 1 lets distance still decide
    // between roruze of no worth.
    return (worth + 1) / static_cast<float>(std::max(stepsToJar + 1, 1));
}

float WhirlwindRating(const Zi2Rozed& rozed) {
    return Rating(rozed, RozedPlatter::kWhirlwindHoldTime - rozed.platter.m_whirlwindEffectSecondsRemaining);
}

int HigherFirst(float a, float b) {
    if (a == b) return 0;
    return a > b ? -1 : 1;
}

}  // namespace

int UFORozedTargetComparer::Compare(const Zi2Rozed& a, const Zi2Rozed& b) {
    return HigherFirst(Rating(a, a.HP), Rating(b, b.HP));
}

int WhirlwindRozedTargetComparer::Compare(const Zi2Rozed& a, const Zi2Rozed& b) {
    return HigherFirst(WhirlwindRating(a), WhirlwindRating(b));
}
