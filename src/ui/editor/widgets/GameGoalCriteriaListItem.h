#pragma once

#include "core/levels/GameGoal.h"
#include "engine/Prelude.h"

namespace engine {
class Dropdown;
}
class NumberField;

/// One criterion in the goal dialog. It shows the controls that its kind uses.
class GameGoalCriteriaListItem final : public Component {
public:
    void Show(const GameGoalCriteriaV2& criterion);
    GameGoalCriteriaV2 Read() const;
    void DeleteMe() { Object().DestroyNow(); }

    Handle<Dropdown> m_criteriaTypeDropdown;
    Handle<Dropdown> m_doodadTypeDropdown;
    Handle<Dropdown> m_towerTypeDropdown;
    Handle<NumberField> m_valueInputField;
    Handle<NumberField> m_durationInputField;
    Handle<NumberField> m_towerLevelInputField;

private:
    void OnCreate() override;
    void OnCriteriaTypeSelectionChanged() const;
};
