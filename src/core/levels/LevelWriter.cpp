/*
 * Walks a level definition once and sends its stored fields to a sink in file order. WriteAll sets
 * the order of the large parts, and the Put overloads break each value down by its type until only
 * plain values are left for the sink. Nothing in the output names a field, so its place alone
 * identifies it: a change of order here must be matched in ReadLevel and breaks levels already
 * stored.
 */
#include "core/levels/LevelStream.h"

namespace {

class LevelWriter {
public:
    LevelWriter(const Zi2LevelDef& def, LevelSink& sink) : m_def(def), m_sink(sink) {}

    void WriteAll() {
        WriteHead();
        for (int y = 0; y < m_def.mapHeight; ++y) {
            for (int x = 0; x < m_def.mapWidth; ++x) WriteTile(x, y);
        }
        Write(m_def.doorX, m_def.doorY, m_def.doorHP, m_def.numPathSegments);
        // Only the roads in use are written, not all ten slots. A count above ten makes at() throw
        // std::out_of_range.
        for (int i = 0; i < m_def.numPathSegments; ++i) Put(m_def.pathSegments.at(static_cast<std::size_t>(i)));
        Write(m_def.openBedX, m_def.openBedY, m_def.openBedIsFlipped, m_def.levelPhases);
        // The array overload writes no count, so the number of queues goes ahead of it by hand.
        Write(kNumGoalQueues, m_def.m_gameGoalQueues);
        Write(m_def.m_disableDefaultDoor, m_def.m_disableCookieJar, m_def.m_twistList, m_def.startingSparks);
    }

private:
    void WriteHead() {
        Write(m_def.levelType, m_def.tileset, m_def.startingCoins, m_def.numWaves, m_def.waveTypes);
        // One bool for each of the 15 kinds, in the order of kKinds; one kind more would shift
        // every field after it.
        for (TowerType kind : TowerFlags::kKinds) Write(m_def.enabledTowers.IsEnabled(kind));
        Write(m_def.rozedDiffStartLevel, m_def.rozedHealthMult);
        Write(m_def.mapWidth, m_def.mapHeight, m_def.mapViewWidth, m_def.mapViewHeight);
    }

    /// Tiles that the grids do not reach, after the editor has enlarged the map, are written empty.
    void WriteTile(int x, int y) {
        Write(m_def.doodadArray.ValueOr(x, y, DoodadType::eNone));
        m_sink.WriteTileRotation(m_def.doodadRotationArray.ValueOr(x, y, 0));
        // A tile without a spot costs a single false; otherwise true comes first and then the
        // whole spot.
        Write(m_def.spawnSpotArray.ValueOr(x, y, std::nullopt));
        Write(m_def.preplacedTowerArray.ValueOr(x, y, TowerType::None),
              m_def.hideGameTileCubeArray.ValueOr(x, y, false));
    }

    void Put(const SpawnSpotDef& spot) {
        Write(spot.spawnSpotType, spot.x, spot.y, spot.hp);
        // The sink gets this count through a call of its own, so that each form can spell it
        // differently. The 100 kinds follow without another count.
        m_sink.WriteSpawnSpotWaveCount(kWaveListLength);
        Write(spot.waveTypes);
    }

    void Put(const PathSegment& road) {
        Write(road.x, road.y, road.numRoadTiles);
        // A road of 3 tiles gives the 3, then entry 0 and two steps. If the list is shorter than
        // numRoadTiles, at() throws when part of the level is already in the sink.
        for (int i = 0; i < road.numRoadTiles; ++i) Write(road.roadDirections.at(static_cast<std::size_t>(i)));
        Write(road.fakeFirstDir, road.fakeLastDir);
    }

    // Three full passes of 81 cells, one grid after the other, rather than all the values of one
    // cell together.
    void Put(const LevelPhase& phase) {
        ForEachPhaseCell([&](int x, int y) { Write(phase.terrainCubes(x, y)); });
        ForEachPhaseCell([&](int x, int y) { WritePhaseObstacle(phase.doodadsToAdd(x, y)); });
        ForEachPhaseCell([&](int x, int y) { Write(phase.towersToAdd(x, y)); });
    }

    // The kind doubles as the presence flag, so an empty cell is just eNone with no fields after
    // it. Any other kind implies that the optional holds a value, which makes the dereference
    // below valid.
    void WritePhaseObstacle(const std::optional<DoodadInfo>& obstacle) {
        const DoodadType kind = obstacle ? obstacle->m_doodadType : DoodadType::eNone;
        Write(kind);
        if (kind != DoodadType::eNone) Write(obstacle->m_maxHP, obstacle->m_rotation, obstacle->m_waveTypes);
    }

    void Put(const RuntimeGameGoal& goal) {
        Write(goal.m_goalDef.m_rewardType, goal.m_goalDef.m_rewardValue, goal.m_goalDef.m_criteria);
    }

    void Put(const GameGoalCriteriaV2& criterion) {
        Write(criterion.m_criteriaType, criterion.m_doodadType, criterion.m_targetValue, criterion.m_towerLevel,
              criterion.m_towerType, criterion.m_duration);
    }

    void Put(const TwistInfo& twist) { Write(twist.m_twist, twist.m_twistTowerType, twist.m_twistValue); }

    void Put(int value) { m_sink.WriteInt(value); }
    void Put(bool value) { m_sink.WriteBool(value); }
    void Put(float value) { m_sink.WriteFloat(value); }

    template <class Enum>
    requires std::is_enum_v<Enum>
    void Put(Enum value) { Put(ToInt(value)); }

    /// A list goes with its count, an array without one, and an optional value after a flag.
    template <class T>
    void Put(const std::vector<T>& list) {
        Put(static_cast<int>(list.size()));
        for (const T& entry : list) Put(entry);
    }

    template <class T, std::size_t Count>
    void Put(const std::array<T, Count>& entries) {
        for (const T& entry : entries) Put(entry);
    }

    template <class T>
    void Put(const std::optional<T>& value) {
        Put(value.has_value());
        if (value) Put(*value);
    }

    // A fold over the comma operator runs from left to right, so the order of the arguments is the
    // order in the file.
    template <class... Values>
    void Write(const Values&... values) {
        (Put(values), ...);
    }

    const Zi2LevelDef& m_def;
    LevelSink& m_sink;
};

}  // namespace

void WriteLevel(const Zi2LevelDef& def, LevelSink& sink) {
    LevelWriter{def, sink}.WriteAll();
}
