#pragma once

class Board;

/// The editor's pulse of light that runs from the farthest tiles down to the jar, a ring at a time.
class PathGlow {
public:
    explicit PathGlow(const Board& board) : m_board(board) {}

    void Update();

    bool enablePathGlow = false;

private:
    int FarthestDistance() const;

    const Board& m_board;
    int m_pathGlowDist = -1;  // the next ring; below 0 between two pulses
    float m_secondsLeft = 0;
};
