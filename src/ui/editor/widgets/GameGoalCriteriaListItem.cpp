/*
 * Shows one goal criterion as a row of controls and reads it back. The kind of criterion decides
 * which controls are visible, but each control keeps its value while hidden, and Read takes them
 * all.
 */
#include "ui/editor/widgets/GameGoalCriteriaListItem.h"

#include "ui/editor/widgets/EnumDropdown.h"
#include "ui/editor/widgets/NumberField.h"

using enum GameGoalCriteriaTypeV2;

void GameGoalCriteriaListItem::OnCreate() {
    FillWithNames<GameGoalCriteriaTypeV2>(*m_criteriaTypeDropdown, "numTypes");
    FillWithNames<DoodadType>(*m_doodadTypeDropdown, "eNumTypes");
    FillWithNames<TowerType>(*m_towerTypeDropdown, "numTypes");
    // Starting values for a new row, so that a criterion which is added and not edited further
    // asks for 1 and not for nothing.
    m_valueInputField->SetValue(1);
    m_durationInputField->SetValue(1.f);
    m_towerLevelInputField->SetValue(1);
    m_criteriaTypeDropdown->onValueChanged = [this](int) { OnCriteriaTypeSelectionChanged(); };
    // Sets the visibility for the initial kind; the dropdown has to be filled before this.
    OnCriteriaTypeSelectionChanged();
}

void GameGoalCriteriaListItem::Show(const GameGoalCriteriaV2& criterion) {
    m_criteriaTypeDropdown->SetValue(ToInt(criterion.m_criteriaType));
    m_doodadTypeDropdown->SetValue(ToInt(criterion.m_doodadType));
    m_towerTypeDropdown->SetValue(ToInt(criterion.m_towerType));
    m_valueInputField->SetValue(criterion.m_targetValue);
    // Duration and tower level are shown only for the kinds that use them. For the others the
    // fields keep their present values, in a new row 1, ready for a change of kind.
    if (criterion.m_criteriaType == timer) m_durationInputField->SetValue(criterion.m_duration);
    if (criterion.m_criteriaType == buildTower) m_towerLevelInputField->SetValue(criterion.m_towerLevel);
}

GameGoalCriteriaV2 GameGoalCriteriaListItem::Read() const {
    GameGoalCriteriaV2 criterion;
    criterion.m_criteriaType = Chosen<GameGoalCriteriaTypeV2>(*m_criteriaTypeDropdown);
    criterion.m_doodadType = Chosen<DoodadType>(*m_doodadTypeDropdown);
    criterion.m_towerType = Chosen<TowerType>(*m_towerTypeDropdown);
    criterion.m_towerLevel = m_towerLevelInputField->ReadInt();
    criterion.m_duration = m_durationInputField->ReadFloat();
    criterion.m_targetValue = m_valueInputField->ReadInt();
    // Fields that the chosen kind doesn't use have been filled from hidden controls, so the
    // criterion is passed through Normalized and not returned as read.
    return criterion.Normalized();
}

void GameGoalCriteriaListItem::OnCriteriaTypeSelectionChanged() const {
    const auto kind = Chosen<GameGoalCriteriaTypeV2>(*m_criteriaTypeDropdown);
    // The extra last option is no real kind, and the controls stay as they were.
    if (kind == numTypes) return;
    ShowWithLabel(*m_doodadTypeDropdown, kind == destroyDoodads || kind == dontDestroyDoodad);
    ShowWithLabel(*m_towerTypeDropdown, kind == buildTower || kind == upgradeTower || kind == dontBuildTower);
    // The three kinds without a target value are excluded here. buildTower thus shows tower, value
    // and level, while timer shows the duration alone.
    ShowWithLabel(*m_valueInputField, kind != dontBuildTower && kind != dontDestroyDoodad && kind != timer);
    ShowWithLabel(*m_durationInputField, kind == timer);
    ShowWithLabel(*m_towerLevelInputField, kind == buildTower);
}
