#pragma once

#include "ui/tutorials/TutorialDemonstration.h"

/// The hand taps a tile and then its menu's button, and in a puff one tower takes the place of another. Without an
/// old tower that shows building, and without a new one a heart bomb going off.
class Zi2TutorialDialog_BuildTower final : public TutorialDemonstration {
public:
    /// Back to the first frame of the demonstration.
    void Reset() const;

    Handle<RectTransform> m_tutorialHandCubeLocation;
    Handle<RectTransform> m_tutorialHandBuildButtonLocation;
    // Seconds: to the tile, on to the button, and away.
    float m_tutorialHandMoveDurationA = 0;
    float m_tutorialHandMoveDurationB = 0;
    float m_tutorialHandMoveDurationC = 0;

    Handle<SceneObject> m_buildMenu;
    Handle<SceneObject> m_tileSelectedEffect;
    Handle<SceneObject> m_oldTower;
    Handle<SceneObject> m_newTower;
    Handle<SceneObject> m_poofAttachPoint;
    const Template* m_whitePoofPrefab = nullptr;
    /// Comes at the end of the first round.
    Handle<SceneObject> m_okButton;

private:
    void OnEnable() override;

    Task Demonstrate();
    void ShowMenu(bool shown) const;
    void ShowNewTower(bool shown) const;
};

using Zi2TutorialDialog_HeartBomb = Zi2TutorialDialog_BuildTower;
