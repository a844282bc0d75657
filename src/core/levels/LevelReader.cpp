/*
 * Decodes a level from any LevelSource and checks it on the way. Read takes the parts in the order
 * of the stream, from the version to the starting sparks, and fills m_def as it goes. The stream
 * has no field markers, so one read too many or too few shifts everything after it. The head must
 * come first, since it sets the map size against which later places are checked. Bad values end in
 * a FormatError that names the place and the reason.
 */
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "core/data/Binary.h"
#include "core/data/TileCoords.h"
#include "core/levels/LevelStream.h"

namespace {

constexpr int kFirstVersionWithDisableFlags = 2;
constexpr int kFirstVersionWithTwists = 3;
constexpr int kMaxPhases = 256;
// Lifts the upper limit only; a negative count still fails against the lower one.
constexpr int kAnyCount = std::numeric_limits<int>::max();

/// Lists grow as their entries are read, so a false count runs into the end of the input, not out of memory.
class LevelReader {
public:
    explicit LevelReader(LevelSource& source) : m_source(source) {}

    // Can only be called on a temporary or moved reader, because it moves the finished level out
    // and leaves the reader spent.
    Zi2LevelDef Read() && {
        const int version = m_source.ReadInt();
        ReadHead();
        ReadTiles();
        ReadDoor();
        ReadRoads();
        ReadCookieJar();
        ReadPhases();
        ReadGoalQueues();
        // Older levels lack these fields and keep the defaults: version 1 has neither flags nor
        // twists, version 2 has the flags only.
        if (version >= kFirstVersionWithDisableFlags) {
            m_def.m_disableDefaultDoor = m_source.ReadBool();
            m_def.m_disableCookieJar = m_source.ReadBool();
        }
        if (version >= kFirstVersionWithTwists) ReadTwists();
        // The source decides this, not a constant here, so each stored form can have its own rule.
        if (m_source.HasStartingSparks(version)) m_def.startingSparks = m_source.ReadInt();
        CheckDoorAndJar();
        return std::move(m_def);
    }

private:
    void ReadHead() {
        m_def.levelType = ReadEnum<Zi2LevelType>("level type");
        m_def.tileset = ReadEnum<Zi2Tileset>("tileset");
        m_def.startingCoins = m_source.ReadInt();
        m_def.numWaves = m_source.ReadInt();
        m_def.waveTypes = ReadWaves(kWaveListLength);
        // The order of kKinds is the order in the stream, with one bool for each kind. Reordering
        // or extending it changes the format.
        for (TowerType kind : TowerFlags::kKinds) m_def.enabledTowers.SetEnabled(kind, m_source.ReadBool());
        m_def.rozedDiffStartLevel = m_source.ReadInt();
        m_def.rozedHealthMult = ReadFinite("health multiplier");
        const int width = ReadCount("columns", 1, kMaxMapSize);
        const int height = ReadCount("rows", 1, kMaxMapSize);
        // Has to happen before ReadTiles, which writes into the arrays by cell.
        m_def.ResizeMap(width, height);
        m_def.mapViewWidth = ReadCount("columns in view", 0, kMaxMapSize);
        m_def.mapViewHeight = ReadCount("rows in view", 0, kMaxMapSize);
    }

    /// Unknown wave types are let through: the wave loop has an answer for them.
    WaveList ReadWaves(int count) {
        WaveList waves{};
        for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
            const auto type = static_cast<WAVETYPE>(m_source.ReadInt());
            // Entries beyond the list are read and dropped, so the stream stays in step. With a
            // count of 3, entries 0 to 2 are set and the rest keep the zero value.
            if (i < waves.size()) waves[i] = type;
        }
        return waves;
    }

    void ReadTiles() {
        // Cells are stored row by row, with x running fastest.
        for (int y = 0; y < m_def.mapHeight; ++y) {
            for (int x = 0; x < m_def.mapWidth; ++x) {
                m_def.doodadArray(x, y) = ReadObstacleKind(x, y);
                m_def.doodadRotationArray(x, y) = ReadFinite("rotation");
                // The bool says whether a spawn spot follows; without one the next value is
                // already the tower kind.
                if (m_source.ReadBool()) m_def.spawnSpotArray(x, y) = ReadSpawnSpot();
                m_def.preplacedTowerArray(x, y) = ReadEnum<TowerType>("tower kind");
                m_def.hideGameTileCubeArray(x, y) = m_source.ReadBool();
            }
        }
    }

    /// A phase's grid may reach beyond the map; what stands wholly out there is never placed.
    DoodadType ReadObstacleKind(int x, int y) {
        const auto kind = ReadEnum<DoodadType>("obstacle kind");
        if (m_def.IsOnMap(x, y) && !m_def.FitsOnMap(kind, x, y)) Fail(OffTheBoard("a large obstacle", {x, y}));
        return kind;
    }

    SpawnSpotDef ReadSpawnSpot() {
        SpawnSpotDef spot;
        spot.spawnSpotType = ReadEnum<DoodadType>("spawn spot kind");
        spot.x = m_source.ReadInt();
        spot.y = m_source.ReadInt();
        // The spot carries its own coordinates besides the cell it is stored under, so they need
        // their own check.
        if (!m_def.IsOnMap(spot.x, spot.y)) Fail(OffTheBoard("a spawn spot", {spot.x, spot.y}));
        spot.hp = m_source.ReadInt();
        // The count is checked because ReadWaves casts it to an unsigned type, where -1 would
        // become a huge number.
        spot.waveTypes = ReadWaves(CheckCount(m_source.ReadSpawnSpotWaveCount(), "waves", 0, kAnyCount));
        return spot;
    }

    void ReadDoor() {
        m_def.doorX = m_source.ReadInt();
        // The place is noted now, since the check at the end of the level would otherwise report
        // the end of the input.
        m_doorPlace = m_source.Where();
        m_def.doorY = m_source.ReadInt();
        m_def.doorHP = m_source.ReadInt();
    }

    void ReadCookieJar() {
        m_def.openBedX = m_source.ReadInt();
        m_jarPlace = m_source.Where();
        m_def.openBedY = m_source.ReadInt();
        m_def.openBedIsFlipped = m_source.ReadBool();
    }

    /// Comes last, because only the end of a level says whether it has a door and a jar at all.
    void CheckDoorAndJar() const {
        // A disabled door may have any coordinates, and so may a disabled jar.
        if (!m_def.m_disableDefaultDoor && !m_def.IsOnMap(m_def.doorX, m_def.doorY)) {
            FailAt(m_doorPlace, OffTheBoard("the door", {m_def.doorX, m_def.doorY}));
        }
        if (!m_def.m_disableCookieJar && !m_def.IsOnMap(m_def.openBedX, m_def.openBedY)) {
            FailAt(m_jarPlace, OffTheBoard("the cookie jar", {m_def.openBedX, m_def.openBedY}));
        }
    }

    void ReadRoads() {
        // The limit is checked before the number serves as a bound for the index into
        // pathSegments.
        m_def.numPathSegments = ReadCount("road segments", 0, kMaxPathSegments);
        for (int i = 0; i < m_def.numPathSegments; ++i) m_def.pathSegments[static_cast<std::size_t>(i)] = ReadRoad();
    }

    PathSegment ReadRoad() {
        PathSegment road;
        road.x = m_source.ReadInt();
        road.y = m_source.ReadInt();
        road.numRoadTiles = ReadCount("road tiles", 0, kAnyCount);
        TileCoords tile{road.x, road.y};
        for (int i = 0; i < road.numRoadTiles; ++i) {
            road.roadDirections.push_back(ReadEnum<Direction>("direction"));
            // The first tile is the start itself, so its direction does not move the place: a road
            // of three tiles takes two steps. A road of no tiles never has its start checked.
            if (i > 0) tile = tile.Step(road.roadDirections.back());
            if (!m_def.IsOnMap(tile.x, tile.y)) Fail(OffTheBoard("a road tile", tile));
        }
        road.fakeFirstDir = ReadEnum<Direction>("direction");
        road.fakeLastDir = ReadEnum<Direction>("direction");
        return road;
    }

    void ReadPhases() {
        for (int left = ReadCount("phases", 0, kMaxPhases); left > 0; --left) {
            // The reference holds for this round only, as the next emplace_back may move the
            // phases.
            LevelPhase& phase = m_def.levelPhases.emplace_back();
            // The stream holds three whole grids one after another, not three values for each
            // cell, so these passes can't be merged into one.
            ForEachPhaseCell([&](int x, int y) { phase.terrainCubes(x, y) = m_source.ReadBool(); });
            ForEachPhaseCell([&](int x, int y) { phase.doodadsToAdd(x, y) = ReadPhaseObstacle(x, y); });
            ForEachPhaseCell([&](int x, int y) { phase.towersToAdd(x, y) = ReadEnum<TowerType>("tower kind"); });
        }
    }

    std::optional<DoodadInfo> ReadPhaseObstacle(int x, int y) {
        const DoodadType kind = ReadObstacleKind(x, y);
        // An empty cell ends here: no health, rotation or waves are stored for it.
        if (kind == DoodadType::eNone) return std::nullopt;
        DoodadInfo obstacle;
        obstacle.m_doodadType = kind;
        obstacle.m_maxHP = m_source.ReadInt();
        obstacle.m_rotation = ReadFinite("rotation");
        if (m_source.ReadBool()) obstacle.m_waveTypes = ReadWaves(kWaveListLength);
        return obstacle;
    }

    void ReadGoalQueues() {
        m_source.ReadInt();  // the number of queues, which is four whatever it says
        for (GameGoalQueue& queue : m_def.m_gameGoalQueues) {
            // Only the definition is read; both flags of the new goal start as false.
            for (int left = ReadCount("goals", 0, kAnyCount); left > 0; --left) queue.push_back({ReadGoal()});
        }
    }

    GameGoalStaticDef ReadGoal() {
        GameGoalStaticDef goal;
        goal.m_rewardType = ReadEnum<GameGoalRewardType>("reward type");
        goal.m_rewardValue = m_source.ReadInt();
        // The reward value is a tower only for this type. For other rewards it is a plain number
        // and stays unchecked.
        if (goal.m_rewardType == GameGoalRewardType::unlockTower) {
            CheckChoice(static_cast<TowerType>(goal.m_rewardValue));
        }
        for (int left = ReadCount("criteria", 0, MAX_CRITERIA); left > 0; --left) {
            goal.m_criteria.push_back(ReadCriterion());
        }
        return goal;
    }

    /// Only the values that the kind uses are kept, so only those are checked.
    GameGoalCriteriaV2 ReadCriterion() {
        GameGoalCriteriaV2 stored;
        // The kind has to be known before the first check, because Normalized chooses the fields
        // by it. An unknown kind is not refused; it becomes a criterion with all defaults.
        stored.m_criteriaType = static_cast<GameGoalCriteriaTypeV2>(m_source.ReadInt());
        stored.m_doodadType = static_cast<DoodadType>(m_source.ReadInt());
        // A surviveWave criterion with a nonsense obstacle kind passes, since Normalized has
        // already replaced that kind with the default. The same holds for the tower and the
        // duration below.
        CheckChoice(stored.Normalized().m_doodadType);
        stored.m_targetValue = m_source.ReadInt();
        stored.m_towerLevel = m_source.ReadInt();
        stored.m_towerType = static_cast<TowerType>(m_source.ReadInt());
        CheckChoice(stored.Normalized().m_towerType);
        stored.m_duration = m_source.ReadFloat();
        CheckFinite(stored.Normalized().m_duration, "duration");
        return stored.Normalized();
    }

    void ReadTwists() {
        for (int left = ReadCount("twists", 0, kAnyCount); left > 0; --left) {
            TwistInfo& twist = m_def.m_twistList.emplace_back();
            twist.m_twist = ReadEnum<TwistType>("twist");
            // Cast without a check, because ReadEnum could refuse the count member that
            // CheckChoice lets through.
            twist.m_twistTowerType = static_cast<TowerType>(m_source.ReadInt());
            CheckChoice(twist.m_twistTowerType);
            twist.m_twistValue = ReadFinite("twist value");
        }
    }

    // The cast may give a value with no enumerator; CheckEnum refuses it before anyone uses it.
    template <class Enum>
    Enum ReadEnum(std::string_view what) {
        return CheckEnum(static_cast<Enum>(m_source.ReadInt()), what);
    }

    // Goals and twists only compare their kinds, and the editor's lists for them end with the count member.
    void CheckChoice(TowerType tower) const {
        if (tower != TowerType::numTypes) CheckEnum(tower, "tower kind");
    }

    void CheckChoice(DoodadType doodad) const {
        if (doodad != DoodadType::eNumTypes) CheckEnum(doodad, "obstacle kind");
    }

    int ReadCount(std::string_view what, int least, int most) {
        return CheckCount(m_source.ReadInt(), what, least, most);
    }
    float ReadFinite(std::string_view what) { return CheckFinite(m_source.ReadFloat(), what); }

    template <class Enum>
    Enum CheckEnum(Enum value, std::string_view what) const {
        if (!IsDefined(value)) Fail(fmt::format("unknown {} {}", what, ToInt(value)));
        return value;
    }

    int CheckCount(int count, std::string_view what, int least, int most) const {
        if (count < least) Fail(fmt::format("{} {}, at least {}", count, what, least));
        if (count > most) Fail(fmt::format("{} {}, at most {}", count, what, most));
        return count;
    }

    float CheckFinite(float value, std::string_view what) const {
        // Refuses NaN as well as both infinities, which would otherwise spread through later
        // arithmetic.
        if (!std::isfinite(value)) Fail(fmt::format("the {} is not a finite number", what));
        return value;
    }

    std::string OffTheBoard(std::string_view what, TileCoords tile) const {
        return fmt::format("{} at ({}, {}) is off the {} x {} board", what, tile.x, tile.y, m_def.mapWidth,
                           m_def.mapHeight);
    }

    // Being noreturn, it lets the checks above simply go on to their return.
    [[noreturn]] void Fail(std::string_view why) const { FailAt(m_source.Where(), why); }

    [[noreturn]] static void FailAt(std::string_view place, std::string_view why) {
        throw FormatError(fmt::format("{}: {}", place, why));
    }

    // Held by reference, so the source must outlive the reader.
    LevelSource& m_source;
    Zi2LevelDef m_def;
    // Empty until ReadDoor and ReadCookieJar have run, so CheckDoorAndJar must come after both.
    std::string m_doorPlace;
    std::string m_jarPlace;
};

}  // namespace

Zi2LevelDef ReadLevel(LevelSource& source) {
    return LevelReader{source}.Read();
}
