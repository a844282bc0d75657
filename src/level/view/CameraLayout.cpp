#include "level/view/CameraLayout.h"

#include "board/doodads/SpawnSpot.h"
#include "board/tiles/Zi2GameTile.h"
#include "engine/render/Camera.h"
#include "engine/widgets/CanvasScaler.h"
#include "engine/widgets/RectTransform.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"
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

bool IsDoor(DoodadType type) {
    return type == DoodadType::eSpawnSpot_Door || type == DoodadType::eSpawnSpot_IndestructibleDoor;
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

    // A still board is not worked out again. While the land changes, the lens makes for the board as it will stand,
    // and sets out again only if the screen or the panels change.
    const bool isChanging = m_game.phases.IsChanging() && !m_game.board.thisIsTheEditorLevel;
    const Framing now{camera.fieldOfView, camera.lensShift};
    Sight sight = Look(room, isChanging ? Stance::Settled : Stance::Now);
    const bool setsOut = isChanging && (sight != m_sight || !m_followsChange);
    m_followsChange = isChanging;
    if (sight != m_sight) {
        m_target = FrameInRoom(camera, OutlineOf(sight), room);
        m_sight = std::move(sight);
    }
    if (setsOut) SetOut(m_isFramed ? now : FrameInRoom(camera, StandingAndSettled(), room), room);

    const float t = m_isFramed ? 1 - std::exp(-FrameTime() / m_framingEasing * 3) : 1;
    // Close enough, it settles, so that a still board keeps a still camera.
    const bool isClose = std::abs(now.fieldOfView - m_target.fieldOfView) < kSettledDegrees &&
                         glm::all(glm::lessThan(glm::abs(now.lensShift - m_target.lensShift), Vec2{kSettledShift}));
    if (isClose) {
        ApplyFraming(camera, m_target);
    } else {
        ApplyFraming(camera, isChanging ? FollowChange(now, room, t) : Blend(now, m_target, t));
    }
    m_isFramed = true;
}

void CameraLayout::SetOut(const Framing& start, const Rect& room) {
    m_way = FramingPath(start, m_target, room);
    m_progress = 0;
    m_standing.reset();
}

Framing CameraLayout::FollowChange(const Framing& now, const Rect& room, float t) {
    const Camera& camera = *m_game.board.view.m_gameCamera;
    Sight standing = Look(room, Stance::Standing);
    if (standing != m_standing) {
        m_keep = m_way.Showing(camera, OutlineOf(standing));
        m_standing = std::move(standing);
    }
    if (m_keep.IsEmpty()) {
        // No framing on the way shows all the land that stands: the lens widens to show it with the board to come, and
        // sets out again from there.
        const Framing wider = Blend(now, FrameInRoom(camera, StandingAndSettled(), room), t);
        SetOut(wider, room);
        return wider;
    }
    // It never turns back, and waits where going further would leave land out that has not yet gone.
    m_progress = std::max({std::min(Lerp(m_progress, 1.f, t), m_keep.high), m_keep.low, m_progress});
    return m_way.At(m_progress);
}

bool CameraLayout::IsFramed(const Zi2GameTile& tile, Stance stance) const {
    const Board& board = m_game.board;
    if (board.thisIsTheEditorLevel) {
        const Zi2LevelDef& def = m_game.def();
        const Vec2 window = Vec2{def.mapViewWidth, def.mapViewHeight} * kGameTileWH / 2.f;
        const Vec2 at{tile.Object().Position()};
        return std::abs(at.x) < window.x && std::abs(at.y) < window.y;
    }
    const LevelPhases& phases = m_game.phases;
    // The hints of land to come are framed as the land that will rise there, so that a change has room for it.
    if (stance == Stance::Settled) return phases.StandsOnceSettled(tile) || phases.GlowsOnceSettled(tile);
    // The lens moves with the land as it rises or falls, and sets out for a tile about to rise in time to meet it.
    if (tile.showMyTerrainCube || tile.RisesWithin(m_framingEasing)) return true;
    return stance == Stance::Now && IsShown(tile.phaseWarningGlowSprite);
}

std::vector<Vec3> CameraLayout::FixturesOf(Stance stance) const {
    const Board& board = m_game.board;
    std::vector<const SceneObject*> fixtures;
    if (const Zi2GameTile* jar = board.theMap.GetGameTileNull(board.Dest_i, board.Dest_j))
        fixtures.push_back(&jar->Object());
    if (board.myDoor) fixtures.push_back(board.myDoor.Get());
    for (const Handle<SpawnSpot>& door : board.spawnSpots) {
        if (door) fixtures.push_back(&door->Object());
    }
    std::erase_if(fixtures, [](const SceneObject* fixture) { return !fixture->IsActiveInScene(); });

    // Once a change has settled, the doors of the land that goes are gone and those of the land that comes have risen.
    const LevelPhases& phases = m_game.phases;
    std::vector<Vec3> places;
    for (const SceneObject* fixture : fixtures) {
        const Zi2GameTile* tile = stance == Stance::Settled ? fixture->FindInParents<Zi2GameTile>() : nullptr;
        if (!tile || phases.StandsOnceSettled(*tile)) places.push_back(fixture->Position());
    }
    if (stance != Stance::Settled) return places;
    for (const Zi2GameTile* tile : board.theMap) {
        if (tile->showMyTerrainCube || !phases.StandsOnceSettled(*tile)) continue;
        const auto doodad = DoodadInPhase(m_game.def(), phases.m_currentLevelPhase, tile->GetMyTileCoords());
        if (doodad && IsDoor(doodad->m_doodadType)) places.push_back(tile->Object().Position());
    }
    return places;
}

CameraLayout::Sight CameraLayout::Look(const Rect& room, Stance stance) const {
    Sight sight{.room = room,
                .screenSize = platform::ScreenSize(),
                .camera = m_game.board.view.m_gameCamera->Object().WorldMatrix(),
                .board = m_game.board.gameTilesGroup->WorldMatrix(),
                .tileset = m_game.def().tileset,
                .fixtures = FixturesOf(stance)};
    const TileMap& map = m_game.board.theMap;
    sight.tiles.reserve(static_cast<std::size_t>(map.width() * map.height()));
    for (const Zi2GameTile* tile : map) sight.tiles.push_back(IsFramed(*tile, stance));
    return sight;
}

std::vector<Vec3> CameraLayout::BoardOutline() const {
    return OutlineOf(Look(BoardRoom(), Stance::Now));
}

std::vector<Vec3> CameraLayout::StandingAndSettled() const {
    std::vector<Vec3> points = OutlineOf(Look(BoardRoom(), Stance::Standing));
    std::ranges::copy(OutlineOf(Look(BoardRoom(), Stance::Settled)), std::back_inserter(points));
    return points;
}

std::vector<Vec3> CameraLayout::OutlineOf(const Sight& sight) const {
    const IslandShape island = islandOf(m_game.def().tileset);
    std::vector<Vec3> points;
    const auto addBox = [&points](Vec3 centre, float halfWidth, float top, float bottom) {
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{-1, 1}, Vec2{1, 1}}) {
            points.push_back(centre + Vec3{corner * halfWidth, -top});
            points.push_back(centre + Vec3{corner * halfWidth, bottom});
        }
    };
    std::size_t index = 0;
    for (const Zi2GameTile* tile : m_game.board.theMap) {
        if (sight.tiles[index++])
            addBox(tile->Object().Position(), kGameTileWH / 2 + island.lipWidth, 0, island.cliffDepth);
    }
    for (const Vec3 fixture : sight.fixtures) addBox(fixture, island.fixtureWidth / 2, island.fixtureHeight, 0);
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
