#include "board/giants/GiantSpider.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"

namespace {
/// How much further it will walk for a rozed that has one second less of slow on it.
constexpr float kDetourPerSecondOfSlow = 0.3f;
}  // namespace

void GiantSpider::OnUpdate() {
    if (!Board::Instance().gameOver) HuntingGiant::OnUpdate();
}

Zi2Rozed& GiantSpider::ChoosePrey() {
    const auto effort = [here = Object().Position()](const Zi2Rozed* rozed) {
        return glm::distance(here, rozed->Object().Position()) + rozed->slowAmount * kDetourPerSecondOfSlow;
    };
    const auto& roruze = Board::Instance().activeRoruze;
    return **std::min_element(roruze.begin(), roruze.end(), [&](auto* a, auto* b) { return effort(a) < effort(b); });
}

void GiantSpider::Touch(Zi2Rozed& rozed) {
    rozed.SetMaxSlow();
    if (&rozed == currentTarget) currentTarget = nullptr;
}
