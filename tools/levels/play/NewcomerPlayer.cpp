/*
 * Makes one choice per call to Move, in a fixed order: the tutorial's pointer, then building,
 * upgrading and marking what the goals ask for. A step returns false when it leaves the hand
 * alone, which lets the next one try, and true once it has used the hand, even if the game
 * refused. Only the tiles where building at the pointer failed are remembered between moves.
 */
#include "levels/play/NewcomerPlayer.h"

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "core/balance/TowerData.h"
#include "engine/widgets/RectTransform.h"
#include "levels/play/Shopping.h"
#include "platform/Random.h"

namespace {

/// The tile under the tutorial's pointing hand, as far as the screen shows one.
std::optional<TileCoords> PointedTile(const Board& board) {
    const SceneObject* pointer = FindObject("Pointer");
    const auto* place = pointer ? pointer->Find<RectTransform>() : nullptr;
    if (!place) return std::nullopt;
    std::optional<TileCoords> nearest;
    float nearestDistance = 0;
    for (const Zi2GameTile* tile : board.theMap) {
        if (!tile->Object().IsActiveInScene()) continue;
        // Both points are on the canvas. The nearest tile is taken, so the hand need not sit
        // exactly on a tile's centre.
        const float distance =
            glm::distance(board.view.CanvasPoint(tile->Object().Position()), *place->anchoredPosition);
        if (nearest && distance >= nearestDistance) continue;
        nearest = tile->GetMyTileCoords();
        nearestDistance = distance;
    }
    return nearest;
}

/// Whether the tutorial's pointing hand stands on the play button.
bool PointsAtPlay() {
    const SceneObject* pointer = FindObject("PlayPointer");
    const SceneObject* play = FindObject("Unpause");
    return pointer && play &&
           play->Get<RectTransform>().ScreenRect().Contains(pointer->Get<RectTransform>().ScreenRect().Center());
}

const Zi2Obstacle* ObstacleOn(const Zi2GameTile& tile) {
    const auto* obstacle = tile.myObstacle ? tile.myObstacle->Find<Zi2Obstacle>() : nullptr;
    return obstacle && !obstacle->isDead && !obstacle->notTargetable ? obstacle : nullptr;
}

bool IsMarked(const Board& board, const Zi2Obstacle& obstacle) {
    return board.currentDoodadTarget == &obstacle.Object();
}

// Without a next prefab there is nothing to upgrade to, and with activateInsteadOfUpgrade the same
// button would activate the tower.
bool CanGrow(const TowerBrain& tower) {
    return tower.upgradeToThisTowerPrefab && !tower.activateInsteadOfUpgrade && !tower.sellPending;
}

// In a wish, numTypes stands for a tower of whatever type.
bool WantsUpgraded(const Wishes& wishes, TowerType type) {
    return wishes.toUpgrade.contains(type) || wishes.toUpgrade.contains(TowerType::numTypes);
}

bool AsksToDestroy(const Wishes& wishes, DoodadType type) {
    return wishes.toDestroy.contains(type) || wishes.toDestroy.contains(DoodadType::eNone);
}

}  // namespace

void NewcomerPlayer::Move(Hand& hand) {
    const Board& board = Board::Instance();
    const Wishes wishes = Wishes::OfRunningLevel();
    if (FollowPointer(board, wishes, hand) || BuildWished(board, wishes, hand) || UpgradeWished(board, wishes, hand) ||
        MarkWished(board, wishes, hand))
        return;
    // Resting also unpauses, so the level starts at the first move that finds nothing to do.
    hand.Rest();
}

bool NewcomerPlayer::FollowPointer(const Board& board, const Wishes& wishes, Hand& hand) {
    if (PointsAtPlay()) {
        hand.Rest();
        return true;
    }
    const auto pointed = PointedTile(board);
    // A refused tile is given up, or the hand would tap it at every move for as long as the
    // pointer stays there, and the goals would get no turn.
    if (!pointed || m_refused[pointed->ToId(board.theMap.width())]) return false;
    const Zi2GameTile& tile = board.theMap.GetGameTile(pointed->x, pointed->y);
    if (tile.myTower) return Upgrade(board, *tile.myTower, hand);
    if (const Zi2Obstacle* obstacle = ObstacleOn(tile)) {
        // The tap is a toggle: a second one would take the mark off again.
        if (IsMarked(board, *obstacle)) return false;
        hand.ToggleMark(*pointed);
        return true;
    }
    const auto tower = TowerToBuild(board, wishes);
    // While the tower cannot be afforded, the pointer does not hold up the other steps.
    if (!tower || !CanAfford(board, *tower, TowerData::towerCosts[*tower])) return false;
    if (!hand.Build(*pointed, *tower)) m_refused.set(pointed->ToId(board.theMap.width()));
    return true;
}

bool NewcomerPlayer::BuildWished(const Board& board, const Wishes& wishes, Hand& hand) const {
    // The test for an empty wish is needed because TowerToBuild falls back to the first buildable
    // tower, which would then be built unasked.
    const auto tower = wishes.toBuild.empty() ? std::nullopt : TowerToBuild(board, wishes);
    if (!tower || !CanAfford(board, *tower, TowerData::towerCosts[*tower])) return false;
    const auto places = PlacesBesideRoutes(board);
    if (places.empty()) return false;
    hand.Build(places[platform::RandomInt(0, static_cast<int>(places.size()))], *tower);
    return true;
}

bool NewcomerPlayer::UpgradeWished(const Board& board, const Wishes& wishes, Hand& hand) const {
    const TowerBrain* lowest = nullptr;
    for (const Zi2GameTile* tile : board.theMap) {
        const TowerBrain* tower = tile->myTower;
        if (!tower || !CanGrow(*tower) || !WantsUpgraded(wishes, tower->towerType)) continue;
        // The lowest level goes first, so upgrades spread evenly: of levels 2, 1 and 1, the first
        // 1 in map order is chosen. If that one cannot be afforded, no other is tried.
        if (!lowest || tower->towerLevel < lowest->towerLevel) lowest = tower;
    }
    return lowest && Upgrade(board, *lowest, hand);
}

bool NewcomerPlayer::MarkWished(const Board& board, const Wishes& wishes, Hand& hand) {
    if (wishes.toDestroy.empty()) return false;
    const Zi2Obstacle* first = nullptr;
    for (const Zi2GameTile* tile : board.theMap) {
        const Zi2Obstacle* obstacle = ObstacleOn(*tile);
        if (!obstacle || !AsksToDestroy(wishes, obstacle->doodadType)) continue;
        // A wished obstacle that is already marked ends the search, even after an unmarked one was
        // found; otherwise the mark would jump between them from move to move.
        if (IsMarked(board, *obstacle)) return false;
        if (!first) first = obstacle;
    }
    if (!first) return false;
    hand.ToggleMark(first->GetMyTileCoords());
    return true;
}

std::optional<TowerType> NewcomerPlayer::TowerToBuild(const Board& board, const Wishes& wishes) {
    const auto buildable = BuildableTowers(board);
    // Wishes are tried in order, and one that is not buildable here is skipped. With none left,
    // the first buildable tower is taken unless it is forbidden, which serves the pointer when no
    // goal names a tower.
    for (TowerType type : wishes.toBuild) {
        if (type == TowerType::numTypes) return CheapestAttacker(board);
        if (std::ranges::find(buildable, type) != buildable.end()) return type;
    }
    if (buildable.empty() || wishes.forbidden.contains(buildable.front())) return std::nullopt;
    return buildable.front();
}

bool NewcomerPlayer::Upgrade(const Board& board, const TowerBrain& tower, Hand& hand) {
    if (!CanGrow(tower) || !CanAfford(board, tower.towerType, tower.upgradeCost)) return false;
    hand.Upgrade(tower.Tile());
    return true;
}
