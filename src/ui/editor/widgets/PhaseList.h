#pragma once

#include <functional>

#include "engine/Prelude.h"

/// A row of the phases dialog.
class PhaseListItem final : public Component {
public:
    void DeleteMe() const;

    int m_myLevelPhase = 0;  // its index in the level's phases
};

/// Has one child for each phase of the level: the phase-select buttons, or the rows of the phases dialog.
class PhaseList final : public Component {
public:
    std::function<void(SceneObject& item, int phaseID)> buildItem;

private:
    void OnEnable() override;
    void SyncPhasesFromDef();
};
