#pragma once

#include "core/GlobalData.h"
#include "engine/Prelude.h"
#include "engine/widgets/Dropdown.h"
#include "progress/online/PlayFabRoruzeLogin.h"

/// Stops the engine's time until a tester has said how hard the level was. The answer goes nowhere.
class BetaTesterSurveyDialog final : public Component {
public:
    void OnSubmitDifficulty() const {
        const int difficulty = difficultyDropdown->value();
        if (difficulty == 0) return;
        const GlobalData& handOff = GlobalData::Instance();
        PlayFabRoruzeLogin::ReportDifficultyFromBetaTester(handOff._currentLevelID, handOff._currentLevelSlot,
                                                           difficulty);
        Object().SetActive(false);
    }

    Handle<Dropdown> difficultyDropdown;  // its first entry is no answer

private:
    void OnEnable() override { Shared<FrameClock>().timeScale = 0; }
    void OnDisable() override { Shared<FrameClock>().timeScale = 1; }
};
