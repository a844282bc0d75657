#pragma once

class Board;

/// The editor's pulse of light that runs from the farthest tiles down to the jar, a ring at a time.
class PathGlow {
public:
    explicit PathGlow(const Board& board) : m_board(board) {}

    void Update();

    bool enablePathGlow = false;

private:
    void AwaitPulse();
    void AwaitStep();
    int FarthestDistance() const;

    const Board& m_board;
    int pathGlowDist = -1;  // the next ring; below 0 between two pulses
    float pathGlowStepTimeLeft = 0;
    float pathGlowPulseTimeLeft = 0;
};
