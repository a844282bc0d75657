#pragma once

#include <memory>
#include <vector>

#include "board/BoardAssets.h"
#include "board/BoardHost.h"
#include "board/BoardView.h"
#include "board/LevelCounters.h"
#include "board/PowerPeriod.h"
#include "board/TileMap.h"
#include "core/data/LevelMode.h"
#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

class GameObjectPool;
class GameObjectPoolManager;
class SpawnSpot;
class Zi2Rozed;

/// What the objects of a running level share. It sits beside the game manager, which fills it and is its host.
class Board final : public Component {
public:
    /// Throws outside a level.
    static Board& Instance() { return *Shared<Running>().board; }
    /// Null outside a level.
    static Board* Find() { return Shared<Running>().board; }

    /// Makes this the running level's board. The host calls it before anything else in the scene is created.
    void Open(BoardHost& host, std::shared_ptr<Zi2LevelDef> levelDef);
    BoardHost& host() const { return *m_host; }

    /// 0 on the editor level.
    int WorldId() const { return m_worldId; }
    LevelMode Mode() const { return {m_isChallengeModeLevel, m_isMasteryChallengeModeLevel, m_isMasteryModeLevel}; }

    /// Makes every turret, and every shot that may, choose its target again.
    void ClearTargets() const;
    /// The standing towers of a kind (`numTypes` for any) at that level or above.
    int CountNumTowers(TowerType towerType, int towerLevel, bool ignoreBatteries) const;
    /// Whether nothing is left to clear. The jar, the default door and other fixtures do not count.
    bool AllDoodadsAreDestroyed() const;

    std::shared_ptr<Zi2LevelDef> def;
    bool thisIsTheEditorLevel = false;
    bool m_isChallengeModeLevel = false;
    bool m_isMasteryChallengeModeLevel = false;
    bool m_isMasteryModeLevel = false;

    TileMap theMap;
    int Spawn_i = -1;  // the default door's tile, -1 without one
    int Spawn_j = -1;
    int Dest_i = -1;  // the cookie jar's tile, -1 without one
    int Dest_j = -1;
    Handle<SceneObject> myDoor;
    std::vector<Handle<SpawnSpot>> spawnSpots;
    std::vector<Zi2Rozed*> activeRoruze;      // each rozed adds itself, and removes itself before it goes
    Handle<SceneObject> currentDoodadTarget;  // the obstacle or rozed that the player has marked

    LevelCounters counters;
    LevelStatistics statistics;
    PowerPeriod power{*this};
    bool gameOver = false;
    int currentWave = 1;
    int nextRozedID = 0;
    float runningTimeScale = 1;  // the speed that unpausing returns to

    bool ARIsEnabled = false;
    bool perspectiveMode = true;            // without it the roruze are flat, in front of a backdrop
    float m_debugOverrideRozedAngle = -70;  // degrees that roruze lean towards the camera
    bool showPathDebug = false;
    int m_editorCurrentPhaseID = 0;

    // Set by the scene. The three groups share one frame.
    Handle<SceneObject> gameTilesGroup;
    Handle<SceneObject> roruzeGroup;
    Handle<SceneObject> pathGroup;
    Handle<GameObjectPoolManager> poolManager;
    Handle<GameObjectPoolManager> projectilePoolManager;
    Handle<GameObjectPool> punchPoofPool;
    BoardAssets assets;
    BoardView view{*this};

private:
    struct Running {
        Handle<Board> board;
    };

    BoardHost* m_host = nullptr;
    int m_worldId = 0;
};
