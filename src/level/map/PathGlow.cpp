#include "level/map/PathGlow.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/tiles/Zi2GameTile.h"
#include "level/map/Pathing.h"

namespace {

constexpr float kPathGlowStepInterval = 0.06f;  // seconds
constexpr float kPathGlowPulseInterval = 1.5f;  // seconds

}  // namespace

void PathGlow::Update() {
    if (!enablePathGlow) return;
    m_secondsLeft -= FrameTime();
    if (m_secondsLeft >= 0) return;

    if (m_pathGlowDist < 0) m_pathGlowDist = FarthestDistance();
    if (m_pathGlowDist >= 0) m_board.gameTilesGroup->Broadcast(kStartGlow, m_pathGlowDist--);
    m_secondsLeft = m_pathGlowDist < 0 ? kPathGlowPulseInterval : kPathGlowStepInterval;
}

int PathGlow::FarthestDistance() const {
    int farthest = -1;
    for (const Zi2GameTile* tile : m_board.theMap) {
        if (tile->distFromDest < Pathing::kImpassable) farthest = std::max(farthest, tile->distFromDest);
    }
    return farthest;
}
