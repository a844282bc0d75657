#pragma once

#include <optional>

#include "board/doodads/Zi2Obstacle.h"
#include "levels/play/Player.h"
#include "levels/play/Shopping.h"

/// Plays to win all three stars: it follows the level's plan, if there is one, and otherwise buys what adds most
/// to its defence for the price, and turns on obstacles whenever the roruze leave it time to.
class SolutionPlayer final : public Player {
public:
    /// With `onFallingLand`, it builds where the board's next change takes the land away, as long as that land has a
    /// place worth a tower, and has to build again from the refunds once it has fallen, at the pace of someone who did
    /// not see the change coming.
    explicit SolutionPlayer(Plan plan, bool onFallingLand = false)
        : m_plan(std::move(plan)), m_onFallingLand(onFallingLand) {}

    void Move(Hand& hand) override;

private:
    /// What it has worked out about the board, until that or the goals change.
    struct Survey {
        Survey(const Board& board, Wishes wishes) : wishes(std::move(wishes)), ways(board), defence(board, ways) {}
        Wishes wishes;
        Ways ways;
        Defence defence;
        Handle<Zi2Obstacle> needed;  // the obstacle that the goals or the plan want gone next
        Handle<Zi2Obstacle> loot;    // or else one that merely pays
        std::optional<Shopping> shopping;
    };

    /// Makes the move that it thinks best; false when there is none to make.
    bool Act(Hand& hand);
    void LookAround(const Board& board);
    void ChooseTargets(const Board& board, Survey& survey) const;
    float TargetWeight(const Survey& survey) const;
    void SkipFinishedSteps(const Board& board);
    const PlanStep* NextStep() const { return m_step < m_plan.size() ? &m_plan[m_step] : nullptr; }
    TileSet TilesOfPlan() const;
    /// Null while the towers are needed for the roruze.
    const Zi2Obstacle* ObstacleToMark(const Board& board, bool isMarking) const;

    // Each says whether it used the hand.
    bool UsePowers(const Board& board, Hand& hand) const;
    bool FollowPlan(const Board& board, Hand& hand);
    bool Buy(const Board& board, Hand& hand, bool forSparks);

    Plan m_plan;
    bool m_onFallingLand;
    // At a person's pace after a change of the board, with `onFallingLand`:
    int64_t m_shakenUntilFrame = 0;  // the frame from which it plays at its own pace again
    int64_t m_nextMoveFrame = 0;     // the first frame at which it may move again
    size_t m_step = 0;
    std::vector<int> m_lastLook;
    std::unique_ptr<Survey> m_survey;
    TileSet m_refused;        // where building failed since the board last changed
    int m_lastScareWave = 0;  // the last wave that the towers could barely hold
};
