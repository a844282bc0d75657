#pragma once

#include "support/TestLevel.h"

/// The busiest board that a player can make: 9 x 9, with 40 level-3 towers of all nine kinds firing at a winding
/// line of roruze. Those that die or get through are replaced, and the jar never empties.
class HeavyScene {
public:
    static constexpr int kUsualRoruze = 80;

    /// Returns once the fight is in full swing.
    explicit HeavyScene(int numRoruze = kUsualRoruze, glm::ivec2 screenSize = platform::kDefaultScreenSize,
                        Zi2Tileset tileset = Zi2Tileset::eWorld1);

    /// One frame of Driver::kFrameTime, without drawing.
    void Step();
    /// As the pause menu does. The fight is then in full swing again.
    void Restart();
    /// Lets the door send a whole wave. From then on nobody is replaced.
    void RunWave();
    TestLevel& level() { return m_level; }

private:
    void StartFight();
    void BuildTowers();
    void SendRozed();

    TestLevel m_level;
    int m_numRoruze;
    int m_numSent = 0;
    std::vector<TileCoords> m_route;
};
