#pragma once

#include <memory>
#include <vector>

#include "engine/Prelude.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine
struct Zi2LevelDef;

/// A level on level select: its number, its lock or stars, and a preview of its board that is made once it is seen.
class LevelIsland2 final : public Component {
public:
    /// The strip is laid out in units of this many canvas units.
    static constexpr float kUnit = 310;
    /// Of its square, in canvas units.
    static constexpr float kSide = 400;

    struct StarMaterial {
        Color tint;
        bool greyscale = false;
    };

    void Setup(int levelSlotNumber, int levelDisplayNumber);
    void OnTapped() const;
    void OnTappedPlayMasteryMode() const;

    /// With a margin, so that it is ready before it scrolls into view.
    bool IsOnScreen() const;
    bool locked() const { return m_locked; }
    int levelDisplayNumber() const { return m_levelDisplayNumber; }
    int numStarsEarned() const { return m_numStarsEarned; }

    // The previews. Both pause while the island is off the screen.
    /// Flat pictures, column by column from the bottom left, for a group that has a grid layout.
    Task CreateFreshTerrainCubesSimple(int levelSlotNumber);
    /// The board's own ground, a tile each frame, for a group on a model stage.
    Task CreateFreshTerrainCubes(int levelSlotNumber);

    Handle<Text> m_levelNumberLabel;
    Handle<SceneObject> m_lockIconAnchor;
    std::vector<Handle<Image>> m_stars;  // the fourth is the mastery star
    Handle<SceneObject> m_masteryButton;
    StarMaterial m_normalMaterial;
    StarMaterial m_hiddenMaterial;
    Handle<CanvasGroup> m_canvasGroup;
    Handle<SceneObject> m_gameTilesGroup;

private:
    // Late, when the strip has been laid out and scrolled.
    void OnLateUpdate() override;

    void ShowStars() const;
    void ShowTerrain(bool show);
    /// Reads the level. Null when it, or its tileset's template of that kind, is missing.
    const Template* BeginPreview(int levelSlotNumber, std::string_view templateKind);
    void AddTerrainCube(const Template& prefab, int i, int j) const;
    bool TileIsShownFromDef(int i, int j) const;

    int m_levelSlotNumber = 0;
    int m_levelDisplayNumber = 0;
    int m_numStarsEarned = 0;
    bool m_locked = true;
    bool m_createdTerrainCubes = false;
    bool m_isShowingTerrain = true;
    std::shared_ptr<const Zi2LevelDef> m_def;
};
