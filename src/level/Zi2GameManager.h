#pragma once

#include "board/Board.h"
#include "level/GameCommonManager.h"
#include "level/LevelHooks.h"
#include "level/map/DoodadPlacement.h"
#include "level/map/DoorsAndRoads.h"
#include "level/map/LevelPhases.h"
#include "level/map/PathGlow.h"
#include "level/map/Pathing.h"
#include "level/map/Terrain.h"
#include "level/play/ChallengeRun.h"
#include "level/play/LevelEnd.h"
#include "level/play/LevelSnapshot.h"
#include "level/play/PlayControls.h"
#include "level/play/PlayTaps.h"
#include "level/play/UFOPowerUp.h"
#include "level/play/WaveLoop.h"
#include "level/view/ARMode.h"
#include "level/view/CameraLayout.h"
#include "level/view/LevelLighting.h"

class GoalManager;

/// Owns the running level: it builds the board on its first frame and then steps one member for each concern.
/// It must be the first component of its scene to be created.
class Zi2GameManager final : public Component, private BoardHost {
public:
    Zi2GameManager(Board& sharedBoard, GameCommonManager& commonManager, GoalManager& goalManager);

    /// Throws outside the game scene.
    static Zi2GameManager& Instance() { return Board::Instance().Get<Zi2GameManager>(); }
    /// Null outside the game scene.
    static Zi2GameManager* Find();

    Zi2LevelDef& def() const { return *board.def; }

    /// Builds the whole board from the level table, in place of any that stands.
    void Zi2ConstructLevelFromDef(int levelID);
    /// With the world's coin bonus, except in the mastery modes. The saved amount when the level was resumed.
    int StartingCoins() const;
    int StartingSparks() const;

    Board& board;
    GameCommonManager& gcm;
    GoalManager& goals;
    LevelHooks hooks;

    Terrain terrain{board};
    Pathing pathing{board};
    DoorsAndRoads doorsAndRoads{board};
    DoodadPlacement doodads{*this};
    LevelPhases phases{*this};
    PathGlow pathGlow{board};

    WaveLoop waves{*this};
    PlayTaps taps{*this};
    PlayControls controls{*this};
    LevelEnd levelEnd{*this};
    ChallengeRun challenge{*this};
    UFOPowerUp ufoPowerUp{*this};
    LevelSnapshot snapshot{*this};

    CameraLayout layout{*this};
    LevelLighting lighting;
    ARMode ar{*this};

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDestroy() override { board.power.Abandon(); }

    void CalculatePathing() override { pathing.CalculatePathing(); }
    Direction GetDirectionTowardDest(int i, int j) const override { return pathing.GetDirectionTowardDest(i, j); }
    void SetSpawnTile(int i, int j, Direction open) override { doorsAndRoads.SetSpawnTile(i, j, open); }
    SceneObject* AddRemoveDoodad(int i, int j, DoodadType type, PlacementMode mode, float healthOverride) override {
        return doodads.AddRemoveDoodad(i, j, type, mode, healthOverride);
    }
    void UpdateTerrainCubeVisibilityFromDef() override { terrain.UpdateTerrainCubeVisibilityFromDef(); }
    /// After a tile has risen or dropped, or the editor has shown or hidden it.
    void UpdateTerrainCubeVisibilityFromCurrent() override {
        terrain.UpdateTerrainCubeVisibilityFromCurrent();
        if (taps.editorMode == EditorMode::ePlayGame) phases.ShowHints();
    }
    void TilePressed(int tileID) override { taps.TilePressed(tileID); }

    void SyncEnabledTowersToGlobalData() const;
    void CreateBackdrop() const;
    void PlaceStartingDoodads();
    void BuildStartingTowers();
    void ShowIntroduction();
};
