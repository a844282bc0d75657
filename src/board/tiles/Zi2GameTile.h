#pragma once

#include <optional>

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

namespace engine {
class SpriteRenderer;
class Text;
}  // namespace engine

class TerrainCube;
class TowerBrain;

inline constexpr Message<> kOnRelease{"OnRelease"};

/// One cell of the board: its walls, what stands on it, and its tower slot. Every tower is built, upgraded, sold and
/// removed here.
class Zi2GameTile final : public Component {
public:
    /// Passes a tap on to the level.
    void OnRelease();

    TileCoords GetMyTileCoords() const;
    bool IsImpassable() const;

    bool HasWall(Direction side) const;
    void SetWall(Direction side, bool closed);
    void SetAllWalls(bool closed);

    /// Null, and nothing happens, on an occupied tile or for a kind that has no template. The funds are not tested.
    SceneObject* BuildTower(TowerType towerType, bool noCharge, bool isPreplaced, int towerLevel);
    /// The player's purchase.
    void BuildTowerNormally(TowerType towerType) { BuildTower(towerType, false, false, 1); }
    /// A tower of a saved game: free, and the goals hear nothing of it.
    SceneObject* RebuildTower(TowerType towerType, int towerLevel) {
        return BuildTower(towerType, true, false, towerLevel);
    }
    /// A tower of the level or of a phase. An editor tap places or removes one, in the definition too.
    void BuildPrePlacedTower(TowerType towerType, PlacementMode mode);
    /// Fills the tower slot and does nothing else: no charge, no event, no new paths.
    TowerBrain& PlaceTower(const Template& towerPrefab);
    void UpgradeTower(bool noCharge);
    void SellTower();
    /// Takes the tower off the board and out of the edited phase, without a refund or an event.
    void RemoveTowerInEditor();

    /// Without the animation only the shown state changes: the caller re-tiles the ground and finds new paths.
    void SetGameTileHidden(bool hidden, bool showDropInAnim, float animDelay, DoodadType doodadToAdd,
                           TowerType towerToAdd);
    /// Whether a drop-in will bring the tile into the board within so many seconds, or should have by now.
    bool RisesWithin(float seconds) const { return m_risesAt && *m_risesAt <= EngineTime() + seconds; }
    /// For a tile that leaves the board: sells its tower, and breaks its obstacle without a reward.
    void Vacate();
    /// Whether the edited phase exists and reaches this tile.
    bool CanBeEdited() const;
    /// The editor's show/hide tool.
    void ToggleHideGameTile();

    /// Glows once if the tile is `dist` steps from the jar.
    void StartGlow(int dist);
    /// Roruze show the way well enough, so the marker stays hidden whatever is asked.
    void ShowPathSprite(bool show, Direction direction);
    /// Brings the debug display of the distance and the walls up to date.
    void ShowDistance();

    int ID = 0;
    int distFromDest = -1;  // steps to the jar; -1 where no route reaches, 999 on an impassable tile
    bool blockUp = false;
    bool blockDown = false;
    bool blockLeft = false;
    bool blockRight = false;
    bool showMyTerrainCube = true;  // whether the tile is part of the board now

    Handle<SceneObject> myRoadTile;
    Handle<SceneObject> myNoSmokingSign;
    Handle<SceneObject> myTowerObj;
    Handle<TowerBrain> myTower;
    Handle<SceneObject> myObstacle;  // a large one is shared by its four tiles

    // From the template.
    Handle<TerrainCube> myTerrainCube;
    Handle<SceneObject> selectedEffect;
    Handle<SceneObject> phaseWarningGlowSprite;  // a tile whose land, tower or obstacle the next phase changes
    Handle<SceneObject> phaseFallWarningSprite;  // land that this change or the next takes away, till it drops
    Handle<SceneObject> pitShade;                // the dark of a gap between land on either side; may be empty
    Handle<SceneObject> pathSprite;              // may be empty
    Handle<SpriteRenderer> glowSprite;
    float glowFadeInTime = 0;  // seconds
    float glowFadeHoldTime = 0;
    float glowFadeOutTime = 0;
    Handle<SceneObject> debugDisplay;  // holds the text and the four images
    Handle<Text> pathDebugText;
    Handle<SceneObject> blockUpImage;
    Handle<SceneObject> blockDownImage;
    Handle<SceneObject> blockLeftImage;
    Handle<SceneObject> blockRightImage;

private:
    void OnCreate() override;
    void OnDisable() override;

    Task DropIn(float animDelay, DoodadType doodadToAdd, TowerType towerToAdd, bool show);
    Task Glow();

    void RecordTowerInEditedPhase(TowerType towerType) const;
    void Refund(const TowerBrain& tower) const;
    void Poof(const TowerBrain& tower) const;

    RunningTask m_glow;
    std::optional<double> m_risesAt;  // engine seconds, while a drop-in that shows the tile waits
};
