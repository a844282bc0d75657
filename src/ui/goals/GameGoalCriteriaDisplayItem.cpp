/*
 * Builds one row for one criterion of a goal and keeps it up to date. SetCriteria copies the
 * criterion and lays out what depends on its kind; from then on UpdateGameGoalCriteriaDisplay asks
 * GoalManager for the current value and hands it to the number and the marks, with an effect in
 * between if the change calls for one. Updates come from the events of ActionManager, and for
 * timers from every frame too. The queue, goal and criterion indices tie the row to the live goal,
 * so they must be those of the copied criterion.
 */
#include "ui/goals/GameGoalCriteriaDisplayItem.h"

#include "board/Board.h"
#include "core/data/Numbers.h"
#include "core/services/ActionManager.h"
#include "core/sound/SoundManager.h"
#include "core/text/Duration.h"
#include "engine/animation/Tween.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "level/goals/GoalManager.h"
#include "ui/goals/GoalIcons.h"

namespace {

using Kind = GameGoalCriteriaTypeV2;
using Change = CriteriaChangedEffectType;

constexpr Tween kHappyPunch{.amount = Vec3{1.4f}, .duration = 1.1f, .name = "HappyPunch"};

std::string_view CaptionOf(const GameGoalCriteriaV2& criteria) {
    switch (criteria.m_criteriaType) {
        case Kind::destroyDoodads: return "Destroy";
        case Kind::buildTower: return "Build";
        case Kind::surviveWave: return "Survive";
        case Kind::keepCookies: return "Keep";
        case Kind::dontBuildTower: return "Don't\nbuild";
        case Kind::dontDestroyDoodad: return "Don't\ndestroy";
        case Kind::upgradeTower: return "Upgrade";
        default: return {};
    }
}

// Empty for a kind without a unit, which hides the label. A target of 1 takes the singular, and a
// tower to build names its level only above 1, as in "at Lv 3".
std::string UnitOf(const GameGoalCriteriaV2& criteria) {
    const bool isOne = criteria.m_targetValue == 1;
    if (criteria.m_criteriaType == Kind::surviveWave) return isOne ? "wave" : "waves";
    if (criteria.m_criteriaType == Kind::keepCookies) return isOne ? "cookie" : "cookies";
    if (criteria.m_criteriaType == Kind::buildTower && criteria.m_towerLevel > 1)
        return fmt::format("at Lv {}", criteria.m_towerLevel);
    return {};
}

void ShowUnlessEmpty(Text& label, std::string_view text) {
    label.SetText(text);
    label.Object().SetActive(!text.empty());
}

// Changes without a clip of their own, failure among them, give a null clip.
SoundClip SoundOf(Change effectType) {
    const GoalManager& goals = GoalManager::instance();
    switch (effectType) {
        case Change::criteriaDecremented: return goals.m_goalCriteriaDecremented;
        case Change::criteriaIncremented: return goals.m_goalCriteriaIncremented;
        case Change::criteriaPenultimateIncremented: return goals.m_goalCriteriaPenultimateIncremented;
        case Change::criteriaCompleted: return goals.m_goalCriteriaCompleted;
        default: return nullptr;
    }
}

}  // namespace

std::vector<GameGoalCriteriaDisplayItem*> GameGoalCriteriaDisplayItem::CreateRows(const Template& prefab,
                                                                                  SceneObject& parent, int queueIndex,
                                                                                  int goalIndex) {
    std::vector<GameGoalCriteriaDisplayItem*> rows;
    for (int c = 0; c < std::ssize(GoalManager::GetGoal(queueIndex, goalIndex)->m_goalDef.m_criteria); ++c) {
        rows.push_back(&prefab.Instantiate(parent).Get<GameGoalCriteriaDisplayItem>());
        rows.back()->SetCriteria(queueIndex, goalIndex, c);
    }
    return rows;
}

void GameGoalCriteriaDisplayItem::SetCriteria(int queueIndex, int goalIndex, int criteriaIndex) {
    m_queueIndex = queueIndex;
    m_goalIndex = goalIndex;
    m_criteriaIndex = criteriaIndex;
    // A copy, so kind and target stay as they are now; only the progress is asked for live. The
    // goal must exist, and at() throws for a bad index.
    m_criteria = GoalManager::GetGoal(queueIndex, goalIndex)->m_goalDef.m_criteria.at(criteriaIndex);
    // Forgets the second shown for an earlier criterion. Otherwise a new timer with the same
    // number of seconds left would not write its text.
    m_shownSeconds.reset();

    ShowUnlessEmpty(*m_captionText, CaptionOf(*m_criteria));
    ShowUnlessEmpty(*m_unitText, UnitOf(*m_criteria));
    RectTransform& number = m_goalNumRemainingText->Get<RectTransform>();
    // Only a timer has a fixed width to wrap in. The other kinds get width 0, so wrapping has to
    // be off for them.
    number.sizeDelta = Vec2{IsTimer() ? m_timeTextWidth : 0, number.sizeDelta->y};
    m_goalNumRemainingText->wrap = IsTimer();
    m_goalNumRemainingText->Object().SetActive(!IsProhibition());
    m_noSmokingIcon->SetActive(IsProhibition());
    m_timerFill->Object().SetActive(IsTimer());
    CreateIcon();
    // Has to come last: ShowMarks may switch off the number that was switched on above, as for a
    // destroyDoodads criterion that is already done.
    Refresh();
}

void GameGoalCriteriaDisplayItem::UpdateGameGoalCriteriaDisplay(bool isforIntroDialog, Change effectType) {
    // OnEnable can run before SetCriteria, when there is no criterion to show yet. A row that is
    // already doomed is left alone too.
    if (!m_criteria || Object().IsDoomed()) return;
    const int value = GoalManager::instance().GetCriteriaCurrentValue(m_queueIndex, m_goalIndex, m_criteriaIndex);
    ShowNumber(value, isforIntroDialog);
    if (effectType != Change::none) PlayEffect(effectType);
    ShowMarks(value);
}

void GameGoalCriteriaDisplayItem::OnEnable() {
    ActionManager& hub = ActionManager::instance();
    SubscribeWhileEnabled(hub.CriteriaValueChangedAction, &GameGoalCriteriaDisplayItem::HandleCriteriaValueChanged);
    SubscribeWhileEnabled(hub.ForceUpdateAllCriteriaDisplaysAction,
                          &GameGoalCriteriaDisplayItem::HandleForceUpdateAllCriteriaDisplays);
    Refresh();
}

void GameGoalCriteriaDisplayItem::OnUpdate() {
    // The frame's refresh is cheap on text: ShowTimeLeft writes it only when the whole second
    // changes.
    if (IsTimer()) Refresh();
}

void GameGoalCriteriaDisplayItem::HandleCriteriaValueChanged(int q, int g, int c, Change effectType) {
    if (q == m_queueIndex && g == m_goalIndex && c == m_criteriaIndex) UpdateGameGoalCriteriaDisplay(false, effectType);
}

void GameGoalCriteriaDisplayItem::CreateIcon() const {
    // The row can be given another criterion, so the earlier icon goes first.
    RemoveEvery<CriteriaTypeIcon>(*m_criteriaTypeIconRoot);
    const std::string path = CriteriaIconPath(*m_criteria, Board::Instance().def->tileset);
    // An empty path leaves the row without an icon, whereas a path with no template behind it gets
    // the unknown icon.
    if (path.empty()) return;
    const Template* icon = Resources::Find<Template>(path);
    if (!icon) icon = LoadTemplate(kUnknownIconPath);
    if (icon) icon->Instantiate(*m_criteriaTypeIconRoot);
}

void GameGoalCriteriaDisplayItem::ShowNumber(int value, bool isforIntroDialog) {
    Text& text = *m_goalNumRemainingText;
    const int target = m_criteria->m_targetValue;
    switch (m_criteria->m_criteriaType) {
        case Kind::destroyDoodads:
            // Counts down what is left: 3 of 10 shows 7, and going past the target shows 0. A
            // negative value is no count and leaves the text as it was.
            if (value >= 0) text.SetText(std::to_string(target > value ? target - value : 0));
            break;
        // With 2 of 5 reached the row reads "2/5", but in the intro dialog just "5".
        case Kind::buildTower:
        case Kind::upgradeTower:
            // A failed criterion has no count.
            text.SetText(isforIntroDialog || value < 0 ? std::to_string(target) : fmt::format("{}/{}", value, target));
            break;
        case Kind::surviveWave:
        case Kind::keepCookies: text.SetText(std::to_string(target)); break;
        case Kind::dontBuildTower:
        case Kind::dontDestroyDoodad: break;
        case Kind::timer: ShowTimeLeft(); break;
        default: LogError("UNHANDLED CRITERIA TYPE {}", NameOf(m_criteria->m_criteriaType));
    }
}

void GameGoalCriteriaDisplayItem::ShowTimeLeft() {
    const GoalManager& goals = GoalManager::instance();
    // Set on each call, ahead of the early return below, so that the bar moves within a second as
    // well.
    m_timerFill->SetFillAmount(goals.GetCriteriaTimePercentRemaining(m_queueIndex, m_goalIndex, m_criteriaIndex));

    const float left = goals.GetCriteriaTimeRemaining(m_queueIndex, m_goalIndex, m_criteriaIndex);
    // With 0.4 seconds left this is 0, which still shows as a duration. Only at 0 or below does -1
    // bring up "Time Over".
    const int seconds = left > 0 ? TruncateToInt(left) : -1;
    // Stores the new second and compares the one before it. After a reset the optional is empty
    // and equals no number, so the text is written.
    if (std::exchange(m_shownSeconds, seconds) == seconds) return;
    m_goalNumRemainingText->SetText(seconds >= 0 ? Duration(seconds, false).DurationString() : "Time Over");
}

void GameGoalCriteriaDisplayItem::ShowMarks(int value) const {
    const bool isFailed = GameGoalCriteriaV2::IsFailed(value);
    // Failure is tested first and rules out completion, so a row never shows both marks as its
    // result.
    const bool isDone = !isFailed && m_criteria->IsComplete(value);
    m_goalNumRemainingText->color = isFailed ? kRed : isDone ? kPureGreen : kWhite;
    m_completedGoalCheckmarkIcon->SetActive(isDone && !IsTimer());
    // While the criterion is open, the number keeps the visibility that SetCriteria gave it.
    if (!isFailed && !isDone) return;

    // Once settled, a destroyDoodads row gives up its number for the mark, and a prohibition had
    // none to begin with. The other kinds keep theirs beside it.
    const bool keepsNumber = m_criteria->m_criteriaType != Kind::destroyDoodads && !IsProhibition();
    m_goalNumRemainingText->Object().SetActive(keepsNumber);
    m_failedGoalIcon->SetActive(isFailed && !IsTimer());
}

void GameGoalCriteriaDisplayItem::PlayEffect(Change effectType) const {
    SoundManager::PlayOneShot(SoundOf(effectType));
    // Timers, decrements and failures go no further than the sound.
    if (IsTimer() || effectType == Change::criteriaDecremented || effectType == Change::criteriaFailed) return;
    // Switched off first, since switching on an object that is already on would not enable it
    // anew.
    SetShown(m_incrementCriteriaEffect, false);
    SetShown(m_incrementCriteriaEffect, true);
    HappyPunch();
}

void GameGoalCriteriaDisplayItem::HappyPunch() const {
    PunchScale(Object(), kHappyPunch);
}

// Reads the criterion without a check, unlike IsTimer, so it may be called only once one is set.
// IsTimer needs the check because OnUpdate can come earlier.
bool GameGoalCriteriaDisplayItem::IsProhibition() const {
    return m_criteria->m_criteriaType == Kind::dontBuildTower || m_criteria->m_criteriaType == Kind::dontDestroyDoodad;
}
