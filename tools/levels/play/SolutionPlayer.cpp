/*
 * Plays a level one move at a time, by the plan where there is one and by its own judgement for
 * the rest. A move first brings the survey of the board up to date, then tries in turn to lift a
 * mark that has become too risky, use a power, follow the plan, buy something and set a mark. The
 * first of these that uses the hand ends the move, and a move that finds nothing to do rests. The
 * survey is kept between moves and replaced as a whole when the board, the goals or the position
 * in the plan change; the later steps of a move rely on it being there.
 */
#include "levels/play/SolutionPlayer.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "core/balance/TowerData.h"
#include "core/services/Time2.h"
#include "drive/Driver.h"
#include "engine/FrameClock.h"
#include "level/Zi2GameManager.h"
#include "level/map/PhaseRecords.h"

namespace {

using Kind = PlanStep::Kind;

// How many times over the towers must be able to stop the roruze before they are turned on an obstacle.
constexpr float kMarginForLoot = 2.2f;
constexpr float kMarginForGoal = 1.3f;
constexpr float kMarginInAHurry = 0.9f;
constexpr float kMarginToStartMarking = 1.25f;  // times the others, so that the mark does not flicker
constexpr float kMarginOfDanger = 0.6f;
constexpr float kReactionTime = 1.2f;  // seconds from seeing trouble until the towers have turned to it

// The importance of reaching the needed obstacle, beside the routes' 1.
constexpr float kWeightWhenScared = 0.15f;
constexpr float kWeightWhenCalm = 0.45f;
constexpr float kWeightInAHurry = 0.8f;

// Applied once it lifts an urgent obstacle above the others; divided out twice it puts one below
// them even if it is urgent too.
constexpr float kPrecedence = 1000;  // a factor on an obstacle's appeal that outweighs all others
constexpr float kFearOfShortcuts = 10;
constexpr float kWorthOfAPresent = 200;       // coins
constexpr float kHealthLeftUntilLast = 0.4f;  // of an obstacle whose fall would cut the other stars short
constexpr int kBombVictims = 3;
constexpr float kDpsOfATowerToCome = 30;
constexpr float kLongestLooting = 25;       // seconds
constexpr float kBearableShortcut = 0.03f;  // of the defence's worth
constexpr size_t kCrowd = 7;                // roruze that are worth a power tower's charge
// How someone who did not see a change of the board coming plays on after it, without pausing the game: they take
// in the new board before they build on it, and then think over each move, until they have found their feet again.
constexpr float kSecondsToTakeInAChange = 8;    // from the end of the change to the first move
constexpr float kSecondsPerMoveWhenShaken = 4;  // from one tower, upgrade or tap on an obstacle to the next
constexpr float kSecondsShakenByAChange = 30;   // from the end of the change

std::vector<Zi2Obstacle*> TargetableObstacles(const Board& board) {
    std::vector<Zi2Obstacle*> obstacles;
    for (const Zi2GameTile* tile : board.theMap) {
        auto* obstacle = tile->myObstacle ? tile->myObstacle->Find<Zi2Obstacle>() : nullptr;
        // An obstacle may lie on several tiles that all point to it. Taking it only at the tile it
        // calls its own lists it once.
        if (!obstacle || obstacle->isDead || obstacle->notTargetable || obstacle->myGameTileID != tile->ID) continue;
        if (!obstacle->isTheDoor || board.def->levelType == Zi2LevelType::eDoorbuster) obstacles.push_back(obstacle);
    }
    return obstacles;
}

// Covers the whole footprint of the obstacle, so that opening these tiles shows the routes as they
// would run after its fall.
TileSet TilesUnder(const Board& board, const Zi2Obstacle& obstacle) {
    TileSet tiles;
    for (const Zi2GameTile* tile : board.theMap) tiles[tile->ID] = tile->myObstacle == &obstacle.Object();
    return tiles;
}

/// Everything that a survey depends on, but for the goals.
std::vector<int> Look(const Board& board) {
    std::vector<int> look{board.currentWave};
    for (const Zi2GameTile* tile : board.theMap) {
        // Two numbers a tile: the tower's level, or 0 without one, and a code from 0 to 3. A shown
        // tile with an obstacle gives 1 + 2 = 3.
        look.push_back(tile->myTower ? tile->myTower->towerLevel : 0);
        look.push_back(tile->showMyTerrainCube + 2 * (tile->myObstacle != nullptr));
    }
    return look;
}

/// The shown tiles that the board's next change keeps; none in the last phase.
TileSet LandThatStays(const Board& board) {
    const int phase = Zi2GameManager::Instance().phases.m_currentLevelPhase;
    TileSet stays;
    if (phase + 1 >= std::ssize(board.def->levelPhases)) return stays;
    for (const Zi2GameTile* tile : board.theMap) {
        const TileCoords at = tile->GetMyTileCoords();
        stays[tile->ID] = tile->showMyTerrainCube && IsShownInPhase(*board.def, phase + 1, at);
    }
    return stays;
}

int64_t FramesOf(float seconds) {
    return static_cast<int64_t>(std::lround(seconds / Driver::kFrameTime));
}

}  // namespace

void SolutionPlayer::Move(Hand& hand) {
    const int64_t now = FrameCount();
    // Each move asked for during the pause pushes both deadlines on, so they end up counting from
    // the last one before the game resumes.
    if (m_onFallingLand && Time2::instance().IsPaused()) {
        m_nextMoveFrame = now + FramesOf(kSecondsToTakeInAChange);
        m_shakenUntilFrame = now + FramesOf(kSecondsShakenByAChange);
    }
    if (now < m_shakenUntilFrame) {
        // Act is not even called before the deadline, because it would use the hand. The first
        // move comes 8 seconds after the pause and the next ones at least 4 seconds apart, so at
        // most six fit in before the 30 seconds are over. A move that finds nothing to do costs no
        // waiting time.
        if (now < m_nextMoveFrame || !Act(hand)) return hand.Rest();
        m_nextMoveFrame = now + FramesOf(kSecondsPerMoveWhenShaken);
    } else if (!Act(hand)) {
        hand.Rest();
    }
}

bool SolutionPlayer::Act(Hand& hand) {
    const Board& board = Board::Instance();
    // Goes before the survey, which depends on the step that is next: a Destroy step decides the
    // needed obstacle.
    SkipFinishedSteps(board);
    LookAround(board);
    // Noted after the survey is made, so a fresh scare changes the target's weight only from the
    // next survey on.
    if (!m_survey->defence.Outguns(board, kMarginOfDanger)) m_lastScareWave = board.currentWave;
    const Zi2Obstacle* marked = board.currentDoodadTarget ? board.currentDoodadTarget->Find<Zi2Obstacle>() : nullptr;
    const Zi2Obstacle* toMark = ObstacleToMark(board, marked != nullptr);
    // Lifting the mark comes before all else, since it frees the towers for the roruze at once.
    // Swapping one target for another can wait until the end.
    if (marked && !toMark) {
        hand.ToggleMark(marked->GetMyTileCoords());
        return true;
    }
    if (UsePowers(board, hand) || FollowPlan(board, hand)) return true;

    const PlanStep* step = NextStep();
    // Coins are held back while the plan's next step is to build or upgrade something, or the step
    // might never be affordable. Sparks are spent regardless, and a planned battery holds nothing
    // back.
    const bool isSavingForPlan =
        step && (step->kind == Kind::Build || step->kind == Kind::Upgrade) && step->tower != TowerType::Battery;
    if (Buy(board, hand, true) || (!isSavingForPlan && Buy(board, hand, false))) return true;
    // Covers two nulls as well. Past this line there is a target, because a mark without one has
    // already returned above.
    if (toMark == marked) return false;
    hand.ToggleMark(toMark->GetMyTileCoords());
    return true;
}

void SolutionPlayer::LookAround(const Board& board) {
    std::vector<int> look = Look(board);
    look.push_back(static_cast<int>(m_step));
    Wishes wishes = Wishes::OfRunningLevel();
    // The wishes are compared apart from the look, as goals can move on while no tile changes.
    if (m_survey && look == m_lastLook && wishes == m_survey->wishes) return;

    m_lastLook = std::move(look);
    // A tile that refused a tower may take one on the changed board.
    m_refused.reset();
    m_survey = std::make_unique<Survey>(board, std::move(wishes));
    ChooseTargets(board, *m_survey);
    // Comes last because it needs the chosen target and its weight. It refers to the ways, defence
    // and wishes of the same survey, which must therefore stay where it is in memory and be
    // replaced as a whole.
    m_survey->shopping.emplace(board, m_survey->ways, m_survey->defence, m_survey->wishes, m_survey->needed,
                               TargetWeight(*m_survey));
}

void SolutionPlayer::ChooseTargets(const Board& board, Survey& survey) const {
    const auto routes = survey.ways.Routes();
    // Positive when the obstacle's fall would open a shortcut that weakens the defence. Opening
    // tiles cannot cut off a door, so the second search has a result whenever the first one had.
    const auto worthLostWithout = [&](const Zi2Obstacle& obstacle) {
        return routes ? survey.defence.Worth(*routes) -
                            survey.defence.Worth(*survey.ways.Routes({}, TilesUnder(board, obstacle)))
                      : 0;
    };
    const PlanStep* step = NextStep();
    float bestNeeded = 0;
    float bestLoot = 0;
    for (Zi2Obstacle* obstacle : TargetableObstacles(board)) {
        // The plan has the last word: the obstacle on the step's tile, whichever part of it lies
        // there, is taken without weighing it against others.
        if (step && step->kind == Kind::Destroy && TilesUnder(board, *obstacle)[survey.ways.IdOf(step->tile)]) {
            survey.needed = obstacle;
            return;
        }
        const float dps = survey.defence.DpsAgainst(*obstacle);
        if (survey.wishes.WantsDestroyed(obstacle->doodadType)) {
            // The 30 added to the damage keeps an obstacle that no tower can hurt yet in the
            // running, so that shopping can build towards it. With 300 health, 30 damage a second
            // and a loss of 0.1, the appeal is 60 / 300 * exp(-1), about 0.07.
            float appeal = (dps + kDpsOfATowerToCome) / obstacle->health *
                           std::exp(-kFearOfShortcuts * worthLostWithout(*obstacle));
            if (survey.wishes.IsUrgent(obstacle->doodadType)) appeal *= kPrecedence;
            // An urgent obstacle that would also win too early ends at 1000 / 1000000 of its plain
            // appeal, still far behind the rest.
            if (survey.wishes.WouldWinTooEarly(obstacle->doodadType)) appeal /= kPrecedence * kPrecedence;
            if (appeal > bestNeeded) survey.needed = obstacle;
            bestNeeded = std::max(bestNeeded, appeal);
        } else if (survey.wishes.MayDestroy(obstacle->doodadType) && !obstacle->isTheDoor &&
                   obstacle->health < dps * kLongestLooting && obstacle->doodadType != DoodadType::eSweater &&
                   worthLostWithout(*obstacle) < kBearableShortcut) {
            const float prize =
                static_cast<float>(obstacle->cashValue) + (obstacle->spawnThisOnDeath ? kWorthOfAPresent : 0);
            // Coins per second of shooting: a prize of 100 on 400 health at 50 damage a second
            // takes 8 seconds and rates 12.5.
            const float appeal = prize * dps / obstacle->health;
            if (appeal > bestLoot) survey.loot = obstacle;
            bestLoot = std::max(bestLoot, appeal);
        }
    }
}

float SolutionPlayer::TargetWeight(const Survey& survey) const {
    if (survey.needed && survey.wishes.IsUrgent(survey.needed->doodadType)) return kWeightInAHurry;
    // A scare in wave 5 keeps the weight low through wave 6. The last scare starts at 0, so wave 1
    // counts as scared too.
    return Board::Instance().currentWave <= m_lastScareWave + 1 ? kWeightWhenScared : kWeightWhenCalm;
}

void SolutionPlayer::SkipFinishedSteps(const Board& board) {
    // Passes several finished steps in a row. Steps of the other kinds stop the loop, as
    // FollowPlan moves past them itself.
    for (; const PlanStep* step = NextStep(); ++m_step) {
        const bool isGone =
            step->kind == Kind::Destroy && !board.theMap.GetGameTile(step->tile.x, step->tile.y).myObstacle;
        if (!isGone && !(step->kind == Kind::Wave && board.currentWave >= step->wave)) return;
    }
}

TileSet SolutionPlayer::TilesOfPlan() const {
    TileSet tiles;
    // Looks at the steps still to come, so a tile is free for shopping once the plan is done with
    // it. Needs a survey to turn tiles into ids.
    for (size_t i = m_step; i < m_plan.size(); ++i) {
        if (m_plan[i].kind != Kind::Wave) tiles.set(m_survey->ways.IdOf(m_plan[i].tile));
    }
    return tiles;
}

const Zi2Obstacle* SolutionPlayer::ObstacleToMark(const Board& board, bool isMarking) const {
    const Survey& survey = *m_survey;
    const Zi2Obstacle* target = survey.loot;
    float margin = kMarginForLoot;
    // A needed obstacle that no tower can hurt does not displace the loot, so the towers are not
    // left idle waiting for it.
    if (const Zi2Obstacle* needed = survey.needed; needed && survey.defence.DpsAgainst(*needed) > 0) {
        // Such an obstacle is worn down in advance but spared near the end: with 1000 hit points
        // it stops being the target below 400, and the loot takes its place.
        const bool isTooEarly =
            survey.wishes.WouldWinTooEarly(needed->doodadType) && needed->health < needed->maxHP * kHealthLeftUntilLast;
        if (!isTooEarly) {
            target = needed;
            margin = survey.wishes.IsUrgent(needed->doodadType) ? kMarginInAHurry : kMarginForGoal;
        }
    }
    // Marking starts at a higher margin than it ends. For a goal the towers must outgun the roruze
    // 1.3 * 1.25 = 1.625 times to begin, and the mark then stays until they fall below 1.3.
    return target && survey.defence.Outguns(board, isMarking ? margin : margin * kMarginToStartMarking, kReactionTime)
               ? target
               : nullptr;
}

bool SolutionPlayer::UsePowers(const Board& board, Hand& hand) const {
    const Survey& survey = *m_survey;
    const bool isInDanger = m_lastScareWave == board.currentWave && !survey.defence.Outguns(board, kMarginOfDanger);
    for (const Post& post : survey.defence.posts) {
        const TowerBrain& tower = *board.theMap.GetGameTile(post.tile.x, post.tile.y).myTower;
        // Towers on tiles that the plan still uses are left to the plan, which may want their
        // charge at a certain step.
        if (!tower.activateInsteadOfUpgrade || TilesOfPlan()[survey.ways.IdOf(post.tile)]) continue;

        bool isTime = tower.activateIsReady && !board.power.powerTowerIsActive() &&
                      (isInDanger || board.activeRoruze.size() >= kCrowd);
        // A heart bomb follows its own rule, which replaces the one above. An obstacle in reach
        // that must be kept forbids it. Otherwise a wanted obstacle is reason enough, or danger
        // with at least 3 roruze on the covered tiles. Doors count neither way.
        if (post.type == TowerType::HeartBomb) {
            bool hitsWanted = false;
            bool hitsKept = false;
            for (const Zi2Obstacle* obstacle : TargetableObstacles(board)) {
                if (obstacle->isTheDoor || !Defence::Reaches(post, *obstacle)) continue;
                hitsWanted |= survey.wishes.WantsDestroyed(obstacle->doodadType) &&
                              !survey.wishes.WouldWinTooEarly(obstacle->doodadType);
                hitsKept |= !survey.wishes.MayDestroy(obstacle->doodadType);
            }
            const auto victims = std::count_if(
                board.activeRoruze.begin(), board.activeRoruze.end(),
                [&](const Zi2Rozed* rozed) { return post.covered[survey.ways.IdOf(rozed->ParentTile())]; });
            isTime = !tower.myTurret3D->bombTimerActive() && !hitsKept &&
                     (hitsWanted || (isInDanger && victims >= kBombVictims));
        }
        if (!isTime) continue;
        hand.Activate(post.tile);
        return true;
    }
    return false;
}

bool SolutionPlayer::FollowPlan(const Board& board, Hand& hand) {
    const PlanStep* step = NextStep();
    if (!step) return false;
    const TowerBrain* tower = board.theMap.GetGameTile(step->tile.x, step->tile.y).myTower;
    switch (step->kind) {
        case Kind::Build:
            if (!CanAfford(board, step->tower, TowerData::towerCosts[step->tower])) return false;
            hand.Build(step->tile, step->tower);
            break;
        case Kind::Upgrade:
            // Without a tower on the tile there is no cost to wait for, and the upgrade is tried
            // at once.
            if (tower && tower->upgradeCost > board.counters.numCoins) return false;
            hand.Upgrade(step->tile);
            break;
        case Kind::Sell: hand.Sell(step->tile); break;
        case Kind::Activate: hand.Activate(step->tile); break;
        // Neither kind is carried out by hand here: the obstacle is brought down by marking it,
        // and SkipFinishedSteps passes both once they have come true.
        case Kind::Destroy:
        case Kind::Wave: return false;
    }
    // The step counts as done whatever the hand reports, so one that fails is not repeated and
    // cannot hold up the plan.
    ++m_step;
    return true;
}

bool SolutionPlayer::Buy(const Board& board, Hand& hand, bool forSparks) {
    const int funds = forSparks ? board.counters.numSparks : board.counters.numCoins;
    const TileSet reserved = TilesOfPlan() | m_refused;
    // Reserving the land that stays leaves just the falling land for new towers. Upgrades ignore
    // reserved tiles and still compete everywhere. If nothing there is worth buying, the search
    // below takes in the rest of the board.
    auto best =
        m_onFallingLand ? m_survey->shopping->Best(forSparks, funds, reserved | LandThatStays(board)) : std::nullopt;
    if (!best) best = m_survey->shopping->Best(forSparks, funds, reserved);
    // The best choice may be too dear for now. Buying nothing then saves up for it instead of
    // settling for something lesser.
    if (!best || best->price > funds) return false;
    const bool bought = best->isUpgrade ? hand.Upgrade(best->tile) : hand.Build(best->tile, best->type);
    // Keeps a failed building site from being chosen again on the next move. The result is still
    // true, as the hand has been used.
    if (!bought) m_refused.set(m_survey->ways.IdOf(best->tile));
    return true;
}
