/*
 * Shows one level's state and builds its board preview tile by tile. Setup copies the lock and
 * stars from the saved progress, and the stars, the mastery button and taps go by those copies
 * until it runs again. OnLateUpdate starts the flat preview the first time an unlocked island
 * comes near the view, and hides or shows the terrain as it leaves or returns. Both preview tasks
 * read the level through BeginPreview and wait, frame by frame, while the island is away.
 */
#include "frontend/levels/LevelIsland2.h"

#include "board/tiles/TerrainCube.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/GlobalData.h"
#include "core/balance/StaticDataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Widgets.h"
#include "frontend/TutorialGate.h"
#include "frontend/levels/LevelSelectManager.h"

namespace {

constexpr int kMasteryStar = 3;  // its index, and the stars that it asks for
constexpr float kTileSide = 0.25f;
constexpr Color kDarkTile{0.7f, 0.7f, 0.7f, 1};  // every other flat tile, for a chequer

// In the menu's world units, of which the screen shows at most kLargestView.
constexpr Vec2 kOnScreenReach{76, 36};
constexpr Vec2 kLargestView{110, 48};

bool IsDark(int i, int j) {
    return (i + j) % 2 == 0;
}

}  // namespace

void LevelIsland2::Setup(int levelSlotNumber, int levelDisplayNumber) {
    const auto& store = PersistentDataManager::instance();
    m_levelSlotNumber = levelSlotNumber;
    m_levelDisplayNumber = levelDisplayNumber;
    m_locked = !store.IsLevelSlotUnlocked(levelSlotNumber);
    m_numStarsEarned = store.GetNumStarsEarned(levelSlotNumber);

    m_levelNumberLabel->SetText(std::to_string(levelDisplayNumber));
    m_lockIconAnchor->SetActive(m_locked);
    // Last, because it reads the lock and the star count set above.
    ShowStars();
}

void LevelIsland2::OnTapped() const {
    if (!m_locked) LevelSelectManager::LoadLevelFromLevelSlot(m_levelSlotNumber, false);
}

// Makes no check of its own: ShowStars hides the mastery button while the level is locked or
// mastery is not on offer.
void LevelIsland2::OnTappedPlayMasteryMode() const {
    LevelSelectManager::LoadLevelFromLevelSlot(m_levelSlotNumber, true);
}

bool LevelIsland2::IsOnScreen() const {
    const Vec2 screen = platform::ScreenSize();
    // The larger ratio keeps both sides within kLargestView. A screen of 1100 by 960 gives max(10,
    // 20) = 20 pixels a unit, so it shows 55 by 48 units.
    const float pixelsPerUnit = std::max(screen.x / kLargestView.x, screen.y / kLargestView.y);
    // Measured from the middle of the screen. At most 55 units lie on either side of it and 24
    // above or below, so the reach of 76 and 36 leaves margins of at least 21 and 12.
    const Vec2 distance = glm::abs(PlacementOf(Object()).ScreenRect().Center() - screen / 2.f) / pixelsPerUnit;
    return distance.x < kOnScreenReach.x && distance.y < kOnScreenReach.y;
}

Task LevelIsland2::CreateFreshTerrainCubesSimple(int levelSlotNumber) {
    const Template* prefab = BeginPreview(levelSlotNumber, "GameTilePreviewPrefab");
    if (!prefab) co_return;

    auto& grid = m_gameTilesGroup->Get<GridLayout>();
    // The inner loop below makes one column of mapHeight tiles at a time, and the constraint has
    // to match it.
    grid.constraintCount = m_def->mapHeight;
    // The longer side sets the cell, so that the whole map fits: 10 by 8 tiles in a square of 200
    // get cells of 20.
    grid.cellSize =
        grid.Get<RectTransform>().sizeDelta / static_cast<float>(std::max(m_def->mapWidth, m_def->mapHeight));
    for (int i = 0; i < m_def->mapWidth; ++i) {
        for (int j = 0; j < m_def->mapHeight; ++j) {
            while (!IsOnScreen()) co_await NextFrame();
            auto& tile = prefab->Instantiate(*m_gameTilesGroup).Get<Image>();
            // A hidden tile is still made, with only its picture off, so that it keeps its cell
            // and the later tiles do not shift.
            tile.SetEnabled(TileIsShownFromDef(i, j));
            if (IsDark(i, j)) tile.color = tile.color * kDarkTile;
        }
    }
}

Task LevelIsland2::CreateFreshTerrainCubes(int levelSlotNumber) {
    const Template* prefab = BeginPreview(levelSlotNumber, "GameTilePrefab");
    if (!prefab) co_return;

    for (int i = 0; i < m_def->mapWidth; ++i) {
        for (int j = 0; j < m_def->mapHeight; ++j) {
            while (!IsOnScreen()) co_await NextFrame();
            AddTerrainCube(*prefab, i, j);
            // Hidden tiles cost no frame of waiting.
            if (TileIsShownFromDef(i, j)) co_await NextFrame();
        }
    }
}

void LevelIsland2::OnLateUpdate() {
    const bool onScreen = IsOnScreen();
    // The exchange comes last, so the flag is set only when the preview really starts. An island
    // that is locked or away can still start one later.
    if (onScreen && !m_locked && !std::exchange(m_createdTerrainCubes, true)) {
        StartTask(CreateFreshTerrainCubesSimple(m_levelSlotNumber));
    }
    if (onScreen != m_isShowingTerrain) ShowTerrain(onScreen);
}

void LevelIsland2::ShowStars() const {
    const bool isUnfinishedTutorial = m_levelSlotNumber < kFirstSlotAfterTutorials &&
                                      !PersistentDataManager::instance().IsLevelSlotUnlocked(kFirstSlotAfterTutorials);
    // While the tutorials are unfinished, their levels offer no mastery even with three stars.
    const bool offersMastery = !m_locked && m_numStarsEarned >= kMasteryStar && !isUnfinishedTutorial;
    m_masteryButton->SetActive(offersMastery);

    for (int index = 0; index < std::ssize(m_stars); ++index) {
        Image& star = *m_stars[index];
        // With three stars earned, indices 0 to 2 look normal and the mastery star at 3 looks
        // hidden, though it is shown when mastery is offered. A fourth star makes it normal too.
        const StarMaterial& material = index < m_numStarsEarned ? m_normalMaterial : m_hiddenMaterial;
        star.color = material.tint;
        star.greyscale = material.greyscale;
        star.Object().SetActive(index == kMasteryStar ? offersMastery : !m_locked);
    }
}

void LevelIsland2::ShowTerrain(bool show) {
    m_isShowingTerrain = show;
    m_canvasGroup->alpha = show ? 1 : 0;
    for (MeshRenderer* mesh : m_gameTilesGroup->FindAllInChildren<MeshRenderer>(Search::All)) mesh->SetEnabled(show);
}

const Template* LevelIsland2::BeginPreview(int levelSlotNumber, std::string_view templateKind) {
    // Also set here, so that a preview started directly keeps OnLateUpdate from starting a second
    // one.
    m_createdTerrainCubes = true;
    // Held in a member because the tasks go on reading it over many frames.
    m_def = GlobalData::LevelDef(StaticDataManager::GetLevelIdForSlot(levelSlotNumber));
    return m_def ? LoadTemplate(fmt::format("GameTiles/{}_{}", NameOf(m_def->tileset), templateKind)) : nullptr;
}

void LevelIsland2::AddTerrainCube(const Template& prefab, int i, int j) const {
    prefab.Instantiate(*m_gameTilesGroup, [&](SceneObject& object) {
        auto& tile = object.Get<Zi2GameTile>();
        // Taken before the tile is removed, since the cube is reached through it.
        TerrainCube& cube = *tile.myTerrainCube;
        object.Remove(tile);  // it has no board to play on

        // Centres the map on the group: with 5 columns the middle is 2, so column 0 lies at -0.5
        // and column 4 at 0.5.
        const Vec2 middle = Vec2(m_def->mapWidth - 1, m_def->mapHeight - 1) / 2.f;
        object.SetLocalPosition({(Vec2(i, j) - middle) * kTileSide, 0});
        cube.Autotile([&](int dx, int dy) { return TileIsShownFromDef(i + dx, j + dy); });
        cube.EnableGroundFace(TileIsShownFromDef(i, j), IsDark(i, j), false);
    });
}

// A place off the map counts as not shown, so Autotile can ask about neighbours beyond the edge.
// The map check comes before the array is read.
bool LevelIsland2::TileIsShownFromDef(int i, int j) const {
    return m_def->IsOnMap(i, j) && !m_def->hideGameTileCubeArray.ValueOr(i, j, false);
}
