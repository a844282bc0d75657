/*
 * Turns boards drawn in characters into level definitions and later phases that tests can play. A
 * drawing is read into a Sketch, whose letters then fill the tile arrays of the definition one by
 * one; roads are traced last, on a copy, because tracing rubs them out. SketchPhase expects a
 * definition from SketchLevel, since its new doors take over the wave types set there. The goal
 * and twist helpers add to the same definition, and the small criteria functions supply the
 * conditions for those goals.
 */
#include "support/BoardSketch.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/data/TileCoords.h"

namespace {

// Also given to every doodad that a phase adds, not only to doors.
constexpr int kDoorHP = 300;
// A letter's position is the value of its TowerType: 'g' is 0, 'b' is 1. The '?' fills place 15 so
// that 'h' lands on 16. The order must follow the enum.
constexpr std::string_view kTowerLetters = "gbosfpyctjudwlk?h";  // by TowerType

class Sketch {
public:
    // The first row sets the width. A shorter row further down throws, a longer one is cut off,
    // and a drawing without rows throws at once.
    explicit Sketch(const std::vector<std::string_view>& rows) : m_cells(std::ssize(rows.at(0)), std::ssize(rows)) {
        // Rows come top first while y grows upwards, so with three rows y = 0 reads rows[2].
        for (TileCoords at : Tiles()) m_cells(at.x, at.y) = rows[m_cells.Height() - 1 - at.y].at(at.x);
    }

    int Width() const { return m_cells.Width(); }
    int Height() const { return m_cells.Height(); }
    // Beyond the edge everything reads as '~', which lets SideWith look past the border without a
    // check.
    char At(TileCoords at) const { return m_cells.ValueOr(at.x, at.y, '~'); }
    void Erase(TileCoords at) { m_cells(at.x, at.y) = '.'; }

    std::vector<TileCoords> Tiles() const {
        std::vector<TileCoords> tiles;
        for (int id = 0; id < Width() * Height(); ++id) tiles.push_back(TileCoords::FromId(id, Width()));
        return tiles;
    }

    /// The first side on which one of `letters` stands.
    Direction SideWith(TileCoords at, std::string_view letters) const {
        // If several sides match, the order of kDirections decides, so a road that forks follows
        // the earlier side.
        for (Direction side : kDirections) {
            if (letters.find(At(at.Step(side))) != std::string_view::npos) return side;
        }
        return Direction::eInvalid;
    }

private:
    Grid<char> m_cells;
};

DoodadType DoodadOf(char letter) {
    using enum DoodadType;
    const std::map<char, DoodadType> doodads{{'S', eSpawnSpot_Door},
                                             {'I', eSpawnSpot_IndestructibleDoor},
                                             {'J', eCookieJar},
                                             {'1', eS1},
                                             {'2', eS2},
                                             {'3', eS3},
                                             {'L', eL1},
                                             {'#', eNonBuildableGround},
                                             {'P', ePresent_Blaster},
                                             {'W', ePresent_Sweater}};
    // Roads, towers, free ground and 'D' end up as eNone; the default door is placed by its
    // coordinates instead.
    return doodads.contains(letter) ? doodads.at(letter) : eNone;
}

// Tower letters are lower case and doodad letters are not, so no tile gets both.
TowerType TowerOf(char letter) {
    const std::size_t index = kTowerLetters.find(letter);
    return index == std::string_view::npos ? TowerType::None : static_cast<TowerType>(index);
}

bool IsSpawnDoor(char letter) {
    return letter == 'S' || letter == 'I';
}

/// Follows the chain from the road tile beside a door, and rubs it out.
PathSegment TraceRoad(Sketch& sketch, TileCoords at) {
    // The list of directions starts with one eInvalid for the first tile, so its size is the
    // number of tiles: "===" gives 3.
    PathSegment road{at.x, at.y, 0, {Direction::eInvalid}, sketch.SideWith(at, "DSI")};
    // Without this the next tile would lead straight back here, and TraceRoads would start another
    // road on it.
    sketch.Erase(at);
    for (Direction step = sketch.SideWith(at, "="); step != Direction::eInvalid; step = sketch.SideWith(at, "=")) {
        at = at.Step(step);
        road.roadDirections.push_back(step);
        sketch.Erase(at);
    }
    road.numRoadTiles = static_cast<int>(road.roadDirections.size());
    // `at` is now the last tile. Without a jar beside it this is eInvalid.
    road.fakeLastDir = sketch.SideWith(at, "J");
    return road;
}

void TraceRoads(Sketch sketch, Zi2LevelDef& def) {
    // Roads beside a door go first, so that they are traced from the door. In "J==D" the scan
    // meets x = 1 first, but skips it and starts at x = 2, heading left. The second pass picks up
    // roads that touch no door.
    for (const bool onlyFromDoors : {true, false}) {
        for (TileCoords at : sketch.Tiles()) {
            if (sketch.At(at) != '=' || (onlyFromDoors && sketch.SideWith(at, "DSI") == Direction::eInvalid)) continue;
            def.pathSegments.at(def.numPathSegments++) = TraceRoad(sketch, at);
        }
    }
}

}  // namespace

Zi2LevelDef SketchLevel(const std::vector<std::string_view>& rows) {
    const Sketch sketch(rows);
    Zi2LevelDef def;
    def.ResizeMap(sketch.Width(), sketch.Height());
    def.mapViewWidth = def.mapWidth;
    def.mapViewHeight = def.mapHeight;
    def.startingCoins = 1000;
    def.startingSparks = 100;
    def.numWaves = 1;
    def.waveTypes.fill(WAVETYPE::WAVETYPE_NORMAL);
    def.rozedDiffStartLevel = 1;
    def.rozedHealthMult = 0.25f;
    def.doorHP = kDoorHP;
    // Both stay off until a 'D' or 'J' in the drawing turns them on below.
    def.m_disableDefaultDoor = true;
    def.m_disableCookieJar = true;
    // Empty slots for AddTwist to fill.
    def.m_twistList.resize(kNumTwistSlots);
    for (TowerType kind : TowerFlags::kKinds) def.enabledTowers.SetEnabled(kind, true);

    for (const auto [x, y] : sketch.Tiles()) {
        const char letter = sketch.At({x, y});
        def.hideGameTileCubeArray(x, y) = letter == '~';
        def.doodadArray(x, y) = DoodadOf(letter);
        def.preplacedTowerArray(x, y) = TowerOf(letter);
        // Takes over the wave types, so they have to be filled before this loop.
        if (IsSpawnDoor(letter))
            def.spawnSpotArray(x, y) = SpawnSpotDef{DoodadOf(letter), x, y, kDoorHP, def.waveTypes};
        if (letter == 'J') def.m_disableCookieJar = false;
        if (letter == 'D') {
            def.m_disableDefaultDoor = false;
            def.doorX = x;
            def.doorY = y;
        }
    }
    TraceRoads(sketch, def);
    return def;
}

void SketchPhase(Zi2LevelDef& def, const std::vector<std::string_view>& rows) {
    // The first entry stands for the board as SketchLevel drew it, so the first call leaves two
    // phases and each later call adds one.
    if (def.levelPhases.empty()) def.levelPhases.emplace_back();
    LevelPhase& phase = def.levelPhases.emplace_back();
    const Sketch sketch(rows);
    for (const auto [x, y] : sketch.Tiles()) {
        // A drawing larger than the phase's grid is cut to it.
        if (!phase.terrainCubes.Contains(x, y)) continue;
        const char letter = sketch.At({x, y});
        phase.terrainCubes(x, y) = letter != '~';
        phase.towersToAdd(x, y) = TowerOf(letter);
        // '=' and 'D' therefore do no more here than raise their tile.
        if (DoodadOf(letter) == DoodadType::eNone) continue;
        phase.doodadsToAdd(x, y) = DoodadInfo{DoodadOf(letter), std::nullopt, kDoorHP};
        if (IsSpawnDoor(letter)) phase.doodadsToAdd(x, y)->m_waveTypes = def.waveTypes;
    }
}

void AddGoal(Zi2LevelDef& def, int queue, GameGoalRewardType reward, std::vector<GameGoalCriteriaV2> criteria,
             int rewardValue) {
    def.m_gameGoalQueues.at(queue).push_back({{reward, rewardValue, std::move(criteria)}});
}

void AddTwist(Zi2LevelDef& def, TwistInfo twist) {
    const auto slot = std::find(def.m_twistList.begin(), def.m_twistList.end(), TwistInfo{});
    // A full list throws, so a test can't run without the twist it asked for. A default TwistInfo
    // would leave its slot looking free.
    if (slot == def.m_twistList.end()) throw std::logic_error("no twist slot is free");
    *slot = twist;
}

GameGoalCriteriaV2 Destroy(DoodadType type, int count) {
    return GameGoalCriteriaV2{}.InitCriteriaAsDestroyDoodads(type, count);
}

GameGoalCriteriaV2 DontDestroy(DoodadType type) {
    return GameGoalCriteriaV2{}.InitCriteriaAsDontDestroyDoodad(type);
}

GameGoalCriteriaV2 Build(TowerType type, int count, int level) {
    // The level goes before the count here, the reverse of this function's own order.
    return GameGoalCriteriaV2{}.InitCriteriaAsBuildTowers(type, level, count);
}

GameGoalCriteriaV2 DontBuild(TowerType type) {
    return GameGoalCriteriaV2{}.InitCriteriaAsDontBuildTower(type);
}

GameGoalCriteriaV2 Upgrade(TowerType type, int count) {
    return GameGoalCriteriaV2{}.InitCriteriaAsUpgradeTowers(type, count);
}

GameGoalCriteriaV2 Survive(int waves) {
    return GameGoalCriteriaV2{}.InitCriteriaAsSurviveWave(waves);
}

GameGoalCriteriaV2 KeepCookies(int cookies) {
    return GameGoalCriteriaV2{}.InitCriteriaAsKeepCookies(cookies);
}

GameGoalCriteriaV2 Within(float seconds) {
    return GameGoalCriteriaV2{}.InitCriteriaAsTimer(seconds);
}
