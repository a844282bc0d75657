/*
 * Shows one goal, with its reward and a row for each criterion, and reads it back. The reward is
 * stored as a single number, which is an amount or the index of a tower depending on the reward
 * type. The criterion rows are children of the container, and their order is that of the criteria.
 */
#include "ui/editor/widgets/GameGoalListItem.h"

#include "ui/editor/EditorMessages.h"
#include "ui/editor/widgets/EnumDropdown.h"
#include "ui/editor/widgets/GameGoalCriteriaListItem.h"
#include "ui/editor/widgets/NumberField.h"

void GameGoalListItem::OnCreate() {
    FillWithNames<GameGoalRewardType>(*m_goalRewardTypeDropdown);
    FillWithNames<TowerType>(*m_towerTypeDropdown, "numTypes");
    m_valueInputField->SetValue(0);
    m_goalRewardTypeDropdown->onValueChanged = [this](int) { OnGoalRewardTypeSelectionChanged(); };
    m_towerTypeDropdown->onValueChanged = [this](int index) { OnTowerTypeSelectionChanged(index); };
    // Called by hand to hide the control that the initial reward doesn't use.
    OnGoalRewardTypeSelectionChanged();
}

void GameGoalListItem::Show(const GameGoalStaticDef& goal) {
    m_goalRewardTypeDropdown->SetValue(ToInt(goal.m_rewardType));
    m_valueInputField->SetValue(goal.m_rewardValue);
    // Only for a tower reward is the number an index into this dropdown; an amount such as 500
    // would be no sensible option.
    if (goal.m_rewardType == GameGoalRewardType::unlockTower) m_towerTypeDropdown->SetValue(goal.m_rewardValue);
    // Criteria are added to the rows already there, so this is meant for a fresh row. Showing a
    // second goal in the same one would mix the two.
    for (const GameGoalCriteriaV2& criterion : goal.m_criteria) AddCriteria().Show(criterion);
}

GameGoalStaticDef GameGoalListItem::Read() const {
    GameGoalStaticDef goal;
    goal.m_rewardType = Chosen<GameGoalRewardType>(*m_goalRewardTypeDropdown);
    // An option's index is its tower's value, so choosing the option at index 3 stores 3.
    goal.m_rewardValue = goal.m_rewardType == GameGoalRewardType::unlockTower ? m_towerTypeDropdown->value()
                                                                              : m_valueInputField->ReadInt();
    for (const SceneObject& row : m_criteriaContainer->Children())
        goal.m_criteria.push_back(row.Get<GameGoalCriteriaListItem>().Read());
    return goal;
}

void GameGoalListItem::OnAddCriteria() const {
    // The limit holds for adding by hand. Show calls AddCriteria directly, so a goal that already
    // has more is shown in full.
    if (m_criteriaContainer->ChildCount() < MAX_CRITERIA) {
        AddCriteria();
    } else {
        ShowEditorError(fmt::format("A goal takes at most {} criteria.", MAX_CRITERIA), "Add another goal for more.");
    }
}

GameGoalCriteriaListItem& GameGoalListItem::AddCriteria() const {
    return m_criteriaContainer->AddChild("Criterion", buildCriterionRow).Get<GameGoalCriteriaListItem>();
}

void GameGoalListItem::OnTowerTypeSelectionChanged(int index) const {
    // Keeps the number field in step with the chosen tower even while it is hidden, so a switch to
    // gold starts from that index.
    m_valueInputField->SetValue(index);
}

void GameGoalListItem::OnGoalRewardTypeSelectionChanged() const {
    const auto reward = Chosen<GameGoalRewardType>(*m_goalRewardTypeDropdown);
    // At most one of the two controls is visible; a reward that is neither gold nor a tower hides
    // both.
    ShowWithLabel(*m_valueInputField, reward == GameGoalRewardType::gold);
    ShowWithLabel(*m_towerTypeDropdown, reward == GameGoalRewardType::unlockTower);
}
