/*
 * Alternates between two countdowns: while pathGlowDist is below 0 it waits for the next pulse,
 * otherwise it sends one ring per step.
 */
#include "level/map/PathGlow.h"

#include "board/Board.h"
#include "board/BoardMessages.h"
#include "board/tiles/Zi2GameTile.h"
#include "level/map/Pathing.h"

namespace {

constexpr float pathGlowStepInterval = 0.06f;  // seconds
constexpr float pathGlowPulseInterval = 1.5f;  // seconds

}  // namespace

void PathGlow::Update() {
    if (!enablePathGlow) return;
    if (pathGlowDist < 0) {
        AwaitPulse();
    } else {
        AwaitStep();
    }
}

void PathGlow::AwaitPulse() {
    pathGlowPulseTimeLeft -= FrameTime();
    if (pathGlowPulseTimeLeft >= 0) return;
    pathGlowDist = FarthestDistance();
    // This countdown stands still until the rings are done, so the 1.5 seconds lie between pulses.
    pathGlowPulseTimeLeft = pathGlowPulseInterval;
}

void PathGlow::AwaitStep() {
    pathGlowStepTimeLeft -= FrameTime();
    if (pathGlowStepTimeLeft >= 0) return;
    // A farthest distance of 4 sends 4, 3, 2, 1 and 0, then leaves -1, which ends the pulse.
    m_board.gameTilesGroup->Broadcast(kStartGlow, pathGlowDist--);
    pathGlowStepTimeLeft = pathGlowStepInterval;
}

int PathGlow::FarthestDistance() const {
    int farthest = -1;
    for (const Zi2GameTile* tile : m_board.theMap) {
        if (tile->distFromDest < Pathing::kImpassable) farthest = std::max(farthest, tile->distFromDest);
    }
    return farthest;
}
