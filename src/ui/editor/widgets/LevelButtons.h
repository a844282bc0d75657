#pragma once

// The editor's buttons that stand for one choice each.

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Text;
}

/// Loads the level file that it names.
class LoadLevelButton final : public Component {
public:
    void LoadMyLevel() const;

    Handle<Text> myText;
};

/// Offers a tower, or no longer. The running level's build menu follows at once.
class EnableTowerButton final : public Component {
public:
    void OnTap() const;

    TowerType towerType = TowerType::None;
    Handle<SceneObject> noSmokingSymbol;

private:
    void OnEnable() override { RefreshButtonVisuals(); }
    void RefreshButtonVisuals() const;
};

/// Restarts the level in another world.
class EnvironmentButton final : public Component {
public:
    void SetGameMode() const;

    Zi2Tileset m_environment{};
    Handle<SceneObject> m_myButtonHighlightImage;

private:
    void OnEnable() override;
};

class GameModeButton final : public Component {
public:
    void SetGameMode() const;

    Zi2LevelType levelType{};
    Handle<SceneObject> myButtonHighlightImage;

private:
    void OnEnable() override { UpdateHighlight(); }
    void UpdateHighlight() const;
};

class EditorPhaseSelectButton final : public Component {
public:
    void OnTap() const;

    int m_phaseID = 0;
    Handle<Text> m_phaseLabel;
    Handle<SceneObject> m_selectionBox;

private:
    void OnCreate() override;
    void HandleEditorPhaseChangedAction(int currentEditorPhaseID) {
        m_selectionBox->SetActive(currentEditorPhaseID == m_phaseID);
    }
};
