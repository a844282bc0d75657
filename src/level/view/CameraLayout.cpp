#include "level/view/CameraLayout.h"

#include "board/doodads/SpawnSpot.h"
#include "board/tiles/Zi2GameTile.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"
#include "platform/Screen.h"

namespace {

struct Layout {
    Vec2 referenceResolution;
    Vec3 cameraPosition;
    float nearClipPlane;
    float farClipPlane;
    Vec2 safeOffsetMin{0};
    Vec2 safeOffsetMax{0};
};

constexpr Vec3 kCameraAngles{-32.713f, 0, 0};

// After a new layout, for so many seconds the panels are still filling in, and the lens follows them at once.
constexpr float kSettlingTime = 0.5f;

// A framing this near its goal is taken to have reached it.
constexpr float kSettledDegrees = 0.01f;
constexpr float kSettledShift = 0.001f;

// Aspect ratios are width over height. Beyond these two a screen is taken to have a notch.
constexpr float kNotchedPortrait = 0.463f;
constexpr float kNotchedLandscape = 2.16f;

// In portrait the camera backs away from the first position to the second as the screen gets narrower.
constexpr float kWidePortrait = 0.75f;
constexpr Vec3 kWidePortraitCamera{0, -5.11f, -8.94f};
constexpr float kNarrowPortrait = 0.4864865f;
constexpr Vec3 kNarrowPortraitCamera{0, -7.95f, -13.12f};
constexpr float kNarrowestTightlyClipped = 0.46153846f;

Layout PortraitLayout(float aspect) {
    const float width = InverseLerp(kNarrowPortrait, kWidePortrait, aspect);
    Layout layout{{1200, 1500}, Lerp(kNarrowPortraitCamera, kWidePortraitCamera, width), 0.1f, 25};
    if (aspect >= kNarrowestTightlyClipped && aspect <= kWidePortrait) {
        const float t = InverseLerp(kNarrowestTightlyClipped, kWidePortrait, aspect);
        layout.nearClipPlane = Lerp(12.f, 8.f, t);
        layout.farClipPlane = Lerp(18.f, 13.f, t);
    }
    if (aspect < kNotchedPortrait) {
        layout.safeOffsetMin = {0, 40};
        layout.safeOffsetMax = {0, -70};
    }
    return layout;
}

Layout LandscapeLayout(float aspect) {
    Layout layout{{1600, 900}, {0, -3.87f, -6.4f}, 5, 9};
    if (aspect > kNotchedLandscape) {
        layout.safeOffsetMin = {100, 0};
        layout.safeOffsetMax = {-100, 0};
    }
    return layout;
}

}  // namespace

void CameraLayout::HandleOrientationChange(bool force) {
    const glm::ivec2 size = platform::ScreenSize();
    if (size == m_lastScreenSize && !force) return;
    m_lastScreenSize = size;

    const Vec2 pixels{size};
    const bool isPortrait = size.x < size.y;
    const Layout layout = isPortrait ? PortraitLayout(pixels.x / pixels.y) : LandscapeLayout(pixels.x / pixels.y);

    // The interface is measured for the new screen before its layout for that screen is shown and arranges itself.
    m_gameUICanvasScaler->referenceResolution = layout.referenceResolution;
    m_safeZoneRT->SetOffsetMin(layout.safeOffsetMin);
    m_safeZoneRT->SetOffsetMax(layout.safeOffsetMax);
    const bool isAdjustingAR = IsShown(m_game.gcm.m_arAdjustmentUI);
    SetShown(m_gameUiPortrait, isPortrait && !isAdjustingAR);
    SetShown(m_gameUiLandscape, !isPortrait && !isAdjustingAR);

    BoardView& view = m_game.board.view;
    Camera& camera = *view.m_gameCamera;
    camera.Object().SetLocalPosition(layout.cameraPosition);
    camera.Object().SetLocalEuler(kCameraAngles);
    camera.nearClipPlane = layout.nearClipPlane;
    camera.farClipPlane = layout.farClipPlane;
    view.m_canvasScalarAdjustment = layout.referenceResolution.y / pixels.y;
    m_isFramed = false;
    m_settlingLeft = kSettlingTime;
}

void CameraLayout::FrameBoard() {
    Camera& camera = *m_game.board.view.m_gameCamera;
    const Rect room = BoardRoom();
    // A new layout is framed at once, also while its panels still arrange themselves. Later a change of the board or
    // of the panels round it is eased.
    if (room != std::exchange(m_lastRoom, room) && m_settlingLeft > 0) m_isFramed = false;
    m_settlingLeft -= FrameTime();

    // A still board is not worked out again.
    Sight sight = Look(room);
    if (sight != m_sight) {
        m_target = FrameInRoom(camera, BoardOutline(), room);
        m_sight = std::move(sight);
    }

    const Framing now{camera.fieldOfView, camera.lensShift};
    const float t = m_isFramed ? 1 - std::exp(-FrameTime() / m_framingEasing * 3) : 1;
    // Close enough, it settles, so that a still board keeps a still camera.
    const bool isClose = std::abs(now.fieldOfView - m_target.fieldOfView) < kSettledDegrees &&
                         glm::all(glm::lessThan(glm::abs(now.lensShift - m_target.lensShift), Vec2{kSettledShift}));
    ApplyFraming(camera, isClose ? m_target : Blend(now, m_target, t));
    m_isFramed = true;
}

CameraLayout::TileFraming CameraLayout::FramingOf(const Zi2GameTile& tile) const {
    const Board& board = m_game.board;
    if (board.thisIsTheEditorLevel) {
        const Zi2LevelDef& def = m_game.def();
        const Vec2 window = Vec2{def.mapViewWidth, def.mapViewHeight} * kGameTileWH / 2.f;
        const Vec2 at{tile.Object().Position()};
        return std::abs(at.x) < window.x && std::abs(at.y) < window.y ? TileFraming::Land : TileFraming::None;
    }
    // The lens moves with the land as it rises or falls, and sets out for a tile about to rise in time to meet it.
    if (tile.showMyTerrainCube || tile.RisesWithin(m_framingEasing)) return TileFraming::Land;
    // The hint of land to come lies flat where it will rise, and no panel should cover it either.
    return IsShown(tile.phaseWarningGlowSprite) ? TileFraming::Hint : TileFraming::None;
}

std::vector<const SceneObject*> CameraLayout::Fixtures() const {
    const Board& board = m_game.board;
    std::vector<const SceneObject*> fixtures;
    if (const Zi2GameTile* jar = board.theMap.GetGameTileNull(board.Dest_i, board.Dest_j))
        fixtures.push_back(&jar->Object());
    if (board.myDoor) fixtures.push_back(board.myDoor.Get());
    for (const Handle<SpawnSpot>& door : board.spawnSpots) {
        if (door) fixtures.push_back(&door->Object());
    }
    std::erase_if(fixtures, [](const SceneObject* fixture) { return !fixture->IsActiveInScene(); });
    return fixtures;
}

CameraLayout::Sight CameraLayout::Look(const Rect& room) const {
    Sight sight{.room = room,
                .screenSize = platform::ScreenSize(),
                .camera = m_game.board.view.m_gameCamera->Object().WorldMatrix(),
                .board = m_game.board.gameTilesGroup->WorldMatrix(),
                .tileset = m_game.def().tileset};
    const TileMap& map = m_game.board.theMap;
    sight.tiles.reserve(static_cast<std::size_t>(map.width() * map.height()));
    for (const Zi2GameTile* tile : map) sight.tiles.push_back(static_cast<std::uint8_t>(FramingOf(*tile)));
    for (const SceneObject* fixture : Fixtures()) sight.fixtures.push_back(fixture->Position());
    return sight;
}

std::vector<Vec3> CameraLayout::BoardOutline() const {
    const IslandShape island = islandOf(m_game.def().tileset);
    std::vector<Vec3> points;
    const auto addBox = [&points](Vec3 centre, float halfWidth, float top, float bottom) {
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            points.push_back(centre + Vec3{corner * halfWidth, -top});
            points.push_back(centre + Vec3{corner * halfWidth, bottom});
        }
    };
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        switch (FramingOf(*tile)) {
            case TileFraming::Land:
                addBox(tile->Object().Position(), kGameTileWH / 2 + island.lipWidth, 0, island.cliffDepth);
                break;
            case TileFraming::Hint: addBox(tile->Object().Position(), kGameTileWH / 2, 0, 0); break;
            case TileFraming::None: break;
        }
    }
    for (const SceneObject* fixture : Fixtures())
        addBox(fixture->Position(), island.fixtureWidth / 2, island.fixtureHeight, 0);
    return points;
}

Rect CameraLayout::BoardRoom() const {
    const Handle<SceneObject>& room =
        platform::ScreenWidth() < platform::ScreenHeight() ? m_boardRooms.portrait : m_boardRooms.landscape;
    Rect pixels = room ? room->Get<RectTransform>().ScreenRect() : Rect{Vec2{0}, Vec2{platform::ScreenSize()}};
    const float margin = m_skyMargin * std::min(pixels.Size().x, pixels.Size().y);
    pixels.min += margin;
    pixels.max -= margin;
    return pixels;
}

void CameraLayout::SetInitialPhase() const {
    const Zi2LevelDef& def = m_game.def();
    if (def.levelPhases.empty()) return;
    m_game.Object().SetLocalPosition(Vec3{0});
    MoveBoard(Vec2{def.mapWidth - def.mapViewWidth, def.mapHeight - def.mapViewHeight} / 2.f);
}

void CameraLayout::MoveBoard(Vec2 tiles) const {
    SceneObject& board = m_game.Object();
    board.SetPosition(board.Position() + Vec3{tiles * kGameTileWH, 0});
}
