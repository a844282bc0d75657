#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "level/Shown.h"
#include "level/view/BoardFraming.h"

namespace engine {
class CanvasScaler;
class RectTransform;
}  // namespace engine
class Zi2GameManager;
class Zi2GameTile;

/// The room that the island takes beyond its tiles, in world units.
struct IslandShape {
    float lipWidth = 0;      // how far the turf reaches past a tile's edge
    float cliffDepth = 0;    // how far the rock hangs below the ground
    float fixtureWidth = 0;  // of the jar and the doors, across
    float fixtureHeight = 0;
};

/// Fits the camera and the interface to the shape of the screen, and the lens to the board.
class CameraLayout {
public:
    explicit CameraLayout(Zi2GameManager& game) : m_game(game) {}

    /// Unless forced, it does nothing while the screen keeps its size. The new layout is framed at once.
    void HandleOrientationChange(bool force);
    /// Once a frame, after the interface has been arranged for it: eases the lens towards the board's framing, or sets
    /// it at once just after a layout.
    void FrameBoard();
    /// The points that must be seen: each shown tile with its turf and rock, the land that the hints say will come, the
    /// jar and the doors. In the editor, every tile of the map's view, shown or not.
    std::vector<Vec3> BoardOutline() const;
    /// The pixels that the interface leaves to the board, with a margin of sky.
    Rect BoardRoom() const;
    /// Centres the view of a level with phases, whose board may be larger than its view.
    void SetInitialPhase() const;

    // Each moves the board by a tile, so that the view seems to move that way.
    void NavUp() const { MoveBoard({0, -1}); }
    void NavDown() const { MoveBoard({0, 1}); }
    void NavLeft() const { MoveBoard({1, 0}); }
    void NavRight() const { MoveBoard({-1, 0}); }

    // Set by the scene.
    Handle<CanvasScaler> m_gameUICanvasScaler;
    Handle<RectTransform> m_safeZoneRT;
    Handle<SceneObject> m_gameUiPortrait;
    Handle<SceneObject> m_gameUiLandscape;
    InBothLayouts m_boardRooms;  // the part of each interface root that no panel covers
    std::function<IslandShape(Zi2Tileset)> islandOf = [](Zi2Tileset) { return IslandShape{}; };
    float m_skyMargin = 0.04f;     // of the room's shorter side, on every side
    float m_framingEasing = 0.3f;  // seconds for most of the way to a new framing

private:
    /// Which board is framed.
    enum class Stance : std::uint8_t {
        Now,       // the land that stands or is about to rise, the land that the hints say will come, the jar and doors
        Standing,  // the land that stands or is about to rise, the jar and the doors: what a change keeps in view
        Settled,   // the board as it will stand once a change has settled, with its hints
    };
    /// Everything that a framing is worked out from.
    struct Sight {
        Rect room;
        glm::ivec2 screenSize{0};
        Mat4 camera{1};
        Mat4 board{1};
        Zi2Tileset tileset{};
        std::vector<bool> tiles;     // whether each is framed
        std::vector<Vec3> fixtures;  // where each framed one stands

        bool operator==(const Sight&) const = default;
    };

    bool IsFramed(const Zi2GameTile& tile, Stance stance) const;
    std::vector<Vec3> FixturesOf(Stance stance) const;
    Sight Look(const Rect& room, Stance stance) const;
    std::vector<Vec3> OutlineOf(const Sight& sight) const;
    /// Both outlines, for a framing that shows the land that stands with the board as it will stand.
    std::vector<Vec3> StandingAndSettled() const;
    /// Starts the way to m_target.
    void SetOut(const Framing& start, const Rect& room);
    /// As far along the way to the settled board as the land that still stands allows.
    Framing FollowChange(const Framing& now, const Rect& room, float t);
    void MoveBoard(Vec2 tiles) const;

    Zi2GameManager& m_game;
    glm::ivec2 m_lastScreenSize{0};
    bool m_isFramed = false;
    float m_settlingLeft = 0;  // seconds
    Rect m_lastRoom;
    std::optional<Sight> m_sight;  // from which m_target was worked out
    Framing m_target;
    // While the land changes, the lens goes one way to the board as it will stand.
    bool m_followsChange = false;
    FramingPath m_way;
    float m_progress = 0;             // along m_way
    std::optional<Sight> m_standing;  // from which m_keep was worked out
    Stretch m_keep;                   // where along m_way the room shows all the land that stands
};
