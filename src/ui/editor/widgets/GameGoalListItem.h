#pragma once

#include "core/levels/GameGoal.h"
#include "engine/Prelude.h"

namespace engine {
class Dropdown;
}
class GameGoalCriteriaListItem;
class NumberField;

/// One goal in the goal dialog: its reward and its criteria.
class GameGoalListItem final : public Component {
public:
    void Show(const GameGoalStaticDef& goal);
    GameGoalStaticDef Read() const;

    /// Says so when the goal has as many as it can take.
    void OnAddCriteria() const;
    void DeleteMe() { Object().DestroyNow(); }

    Handle<Dropdown> m_goalRewardTypeDropdown;
    Handle<Dropdown> m_towerTypeDropdown;
    Handle<NumberField> m_valueInputField;
    Handle<SceneObject> m_criteriaContainer;
    Builder buildCriterionRow;

private:
    void OnCreate() override;
    void OnGoalRewardTypeSelectionChanged() const;
    void OnTowerTypeSelectionChanged(int index) const;
    GameGoalCriteriaListItem& AddCriteria() const;
};
