/*
 * Shows a goal's reward and, once the goal is settled, plays its outcome. SetGoal stores the
 * indices, builds the icon and sets the marks. After that, each goal status event refreshes the
 * word for the land and, if it concerns this goal, lets UpdateDisplay look for an outcome not yet
 * played. m_isFailed and m_isComplete remember what has been played, and m_isInitialized holds the
 * display back until it has a goal.
 */
#include "ui/goals/GoalRewardDisplay.h"

#include "board/Board.h"
#include "core/balance/TowerData.h"
#include "core/services/ActionManager.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/goals/GoalManager.h"
#include "level/map/PhaseRecords.h"
#include "ui/goals/GoalIcons.h"

namespace {

// The shake of the parent has no delay, so the label's punch follows half a second after it.
constexpr float kPunchDelay = 0.5f;  // seconds
constexpr Tween kShake{.amount = {0.5f, 0.5f, 0}, .duration = 0.8f};

// The range is checked before the cast, so a negative value, or one from None upwards, becomes
// None.
TowerType UnlockedTower(int rewardValue) {
    return rewardValue >= 0 && rewardValue < ToInt(TowerType::None) ? static_cast<TowerType>(rewardValue)
                                                                    : TowerType::None;
}

/// A phase reward promises land only where no land falls.
std::string_view WordForLand(LandChange change) {
    // Both falling and rising land gives "Shift", falling alone "Fall".
    if (!change.falls) return "Land";
    return change.rises ? "Shift" : "Fall";
}

}  // namespace

void GoalRewardDisplay::SetGoal(int queueIndex, int goalIndex) {
    m_queueIndex = queueIndex;
    m_goalIndex = goalIndex;
    // Cleared for the new goal, so a goal that is already settled plays its outcome in the
    // UpdateDisplay below.
    m_isFailed = false;
    m_isComplete = false;
    // Must be set before CreateIcon, whose call to ShowLandToCome writes nothing while this is
    // false.
    m_isInitialized = true;

    const RuntimeGameGoal& goal = *GoalManager::GetGoal(queueIndex, goalIndex);
    CreateIcon(goal.m_goalDef);
    m_successCheckmark->SetActive(goal.m_completed);
    m_failX->SetActive(goal.m_failed);
    UpdateDisplay();
}

void GoalRewardDisplay::OnEnable() {
    SubscribeWhileEnabled(ActionManager::instance().GoalStatusChangedAction,
                          &GoalRewardDisplay::HandleGoalStatusChange);
    ShowLandToCome();
    UpdateDisplay();
}

void GoalRewardDisplay::HandleGoalStatusChange(int queueIndex, int goalIndex) {
    // Stands outside the index test, as events of other goals can change the word too.
    ShowLandToCome();
    if (queueIndex == m_queueIndex && goalIndex == m_goalIndex) UpdateDisplay();
}

void GoalRewardDisplay::CreateIcon(const GameGoalStaticDef& goal) {
    RemoveEvery<GoalRewardDisplayItem>(*m_goalRewardTypeDisplayRoot);
    // The old word belonged to the icon just removed. Only a phase reward sets it again, so it
    // must not linger for the other kinds.
    m_landWord = {};
    const GameGoalRewardType reward = goal.m_rewardType;
    // Undefined rewards and power-ups take the placeholder.
    const bool hasIcon = IsDefined(reward) && reward != GameGoalRewardType::powerUp;
    const Template* prefab = LoadTemplate(hasIcon ? RewardIconPath(reward) : kPlaceholderRewardIconPath);
    if (!prefab) return;

    const auto& item = prefab->Instantiate(*m_goalRewardTypeDisplayRoot).Get<GoalRewardDisplayItem>();
    item.Object().SetSiblingIndex(0);
    if (reward == GameGoalRewardType::unlockTower)
        SetPicture(*item.icon, TowerIconPath(UnlockedTower(goal.m_rewardValue)));
    if (reward == GameGoalRewardType::gold) item.amountText->SetText(std::to_string(goal.m_rewardValue));
    if (reward == GameGoalRewardType::phaseChange) m_landWord = item.amountText;
    ShowLandToCome();
}

void GoalRewardDisplay::ShowLandToCome() const {
    if (m_landWord && m_isInitialized) m_landWord->SetText(std::string{WordForLand(LandToCome())});
}

LandChange GoalRewardDisplay::LandToCome() const {
    const Board* board = Board::Find();
    // Without a board or its level definition there is no land to compare, so the change is a
    // default one.
    if (!board || !board->def) return {};
    return ChangeOfLand(*board->def, GoalManager::instance().PhaseOfReward(m_queueIndex, m_goalIndex));
}

void GoalRewardDisplay::UpdateDisplay() {
    // Before SetGoal both indices are 0, which could name a real goal, hence the flag is asked
    // first.
    const RuntimeGameGoal* goal = m_isInitialized ? GoalManager::GetGoal(m_queueIndex, m_goalIndex) : nullptr;
    if (!goal) return;
    const GoalManager& goals = GoalManager::instance();
    // The exchange sets the flag and returns its old value, so the outcome plays on the first call
    // alone. It is reached only once the goal has failed, so the flag stays clear until then.
    if (goal->m_failed && !std::exchange(m_isFailed, true)) ShowOutcome(*m_failX, kRed, goals.m_goalCriteriaFailed);
    if (goal->m_completed && !std::exchange(m_isComplete, true)) {
        if (!m_rewardLabel) {
            LogError("WTF MAN! this = {} (GoalRewardDisplay)", Object().Name());
            LogError("IF THAT WORKED MY NAME IS {}", Object().Name());
        }
        ShowOutcome(*m_successCheckmark, kPureGreen, goals.m_goalCriteriaCompleted);
    }
}

void GoalRewardDisplay::ShowOutcome(SceneObject& mark, Color color, SoundClip sound) const {
    mark.SetActive(true);
    if (m_rewardLabel) {
        m_rewardLabel->color = color;
        PunchScale(m_rewardLabel->Object(),
                   {.amount = Vec3{punchAmount}, .duration = punchDuration, .delay = kPunchDelay});
    }
    ShakeScale(*Object().Parent(), kShake);
    SoundManager::PlayOneShot(sound);
}
