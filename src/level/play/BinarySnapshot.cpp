/*
 * Captures a snapshot and writes it as one run of plain numbers, adding the power state and the
 * next rozed ID straight from the board. Nothing in the data names a field, so its meaning rests
 * on the order of the calls alone: each record puts its ints before its floats, and each list puts
 * its count before its records.
 */
#include "level/play/BinarySnapshot.h"

#include "core/data/Binary.h"
#include "core/data/SaveFileNames.h"
#include "core/data/SaveFiles.h"
#include "level/Zi2GameManager.h"

namespace {

// Written as the count of an empty list, which keeps that list's place between the obstacles and
// the roruze.
constexpr int kNumScorchMarks = 0;  // nothing leaves one any more

void Write(BinaryWriter& out, std::initializer_list<int> ints, std::initializer_list<float> floats = {}) {
    for (int value : ints) out.WriteInt32(value);
    for (float value : floats) out.WriteSingle(value);
}

void Write(BinaryWriter& out, const Zi2ObstacleData& obstacle) {
    Write(out, {ToInt(obstacle.doodadType), obstacle.tileX, obstacle.tileY}, {obstacle.health});
}

void Write(BinaryWriter& out, const Zi2RozedData& rozed) {
    Write(out, {ToInt(rozed.rozedType), rozed.rozedID, rozed.parentTileX, rozed.parentTileY},
          {rozed.x, rozed.y, rozed.z, rozed.rozedHP, rozed.slowAmount});
}

void Write(BinaryWriter& out, const Zi2TowerData& tower) {
    Write(out, {ToInt(tower.towerType), tower.towerLevel, tower.myTileX, tower.myTileY});
}

void Write(BinaryWriter& out, const Zi2ProjectileData& shot) {
    Write(out, {ToInt(shot.towerType), shot.towerLevel, shot.targetRozedID}, {shot.x, shot.y, shot.z, shot.rotz});
}

template <class Record>
void WriteList(BinaryWriter& out, const std::vector<Record>& records) {
    // The count tells where the list ends. Two towers take 4 bytes for the count and 16 for each
    // record, 36 in all.
    out.WriteInt32(static_cast<int>(records.size()));
    for (const Record& record : records) Write(out, record);
}

}  // namespace

void SaveGameInProgress_Old(const Zi2GameManager& game) {
    const GameInProgressData snapshot = game.snapshot.Capture();
    const PowerPeriod& power = game.board.power;
    BinaryWriter out;
    WriteList(out, snapshot.obstacleList);
    out.WriteInt32(kNumScorchMarks);
    WriteList(out, snapshot.rozedList);
    out.WriteInt32(game.board.nextRozedID);
    WriteList(out, snapshot.towerList);
    WriteList(out, snapshot.projectileList);
    out.WriteBool(power.powerTowerIsActive());
    // Written even when no power is active, so this last part has the same length either way.
    Write(out, {ToInt(power.activePowerTowerType)}, {power.maxActiveTime, power.activeTimeRemaining});
    WriteSaveFile(kBinaryGipFileName, out.bytes());
}
