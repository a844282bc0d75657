#pragma once

#include "board/BoardHost.h"
#include "core/data/TileCoords.h"
#include "core/levels/Zi2LevelDef.h"
#include "engine/Prelude.h"

class Zi2GameManager;
class Zi2GameTile;
class Zi2Obstacle;

/// Puts everything that is not a tower on its tile, whatever the reason.
class DoodadPlacement {
public:
    explicit DoodadPlacement(Zi2GameManager& game) : m_game(game) {}

    /// Returns the object that was placed, or null. In play it replaces what stood on the tile, which pays as usual.
    /// An editor click turns a doodad of the same kind, removes anything else (which is all that `eNone` does), and
    /// places only on a free tile; each of these is recorded in the phase being edited, and in no other.
    SceneObject* AddRemoveDoodad(int i, int j, DoodadType type, PlacementMode mode,
                                 float healthOverride = BoardHost::kNoHealthOverride) const;

private:
    SceneObject* ClickInEditor(Zi2GameTile& tile, DoodadType type) const;
    void TurnInEditor(Zi2Obstacle& obstacle) const;
    void RemoveInEditor(Zi2Obstacle& obstacle) const;
    void ForgetCookieJarsOfEditedPhase() const;
    bool HasRoomFor(const Template& prefab, TileCoords at) const;

    const Template* TemplateFor(DoodadType type) const;
    std::optional<DoodadInfo> DescriptionFor(TileCoords at, DoodadType type, PlacementMode mode) const;
    Zi2Obstacle& Place(const Template& prefab, Zi2GameTile& tile, const std::optional<DoodadInfo>& info) const;
    void RemoveExistingCookieJar(const Zi2GameTile& newJarTile) const;

    Zi2GameManager& m_game;
};
