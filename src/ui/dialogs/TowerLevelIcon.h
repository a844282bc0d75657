#pragma once

#include <array>

#include "core/data/Vocabulary.h"
#include "ui/Filling.h"

/// A tower's permanent upgrade level, with an arrow for each level that it is above or below the advice.
class TowerLevelIcon final : public Component {
public:
    static constexpr int kMaxArrows = 4;

    void Setup(TowerType towerType) const;

    Handle<Image> m_towerIcon;
    Handle<Text> m_towerLevel;
    std::array<Handle<SceneObject>, kMaxArrows> m_greenArrows;
    std::array<Handle<SceneObject>, kMaxArrows> m_redArrows;
};
