#pragma once

#include "engine/Prelude.h"
#include "engine/widgets/Dropdown.h"

/// Stops the engine's time until a tester has said how hard the level was. The answer goes nowhere.
class BetaTesterSurveyDialog final : public Component {
public:
    void OnSubmitDifficulty() const {
        if (difficultyDropdown->value() != 0) Object().SetActive(false);
    }

    Handle<Dropdown> difficultyDropdown;  // its first entry is no answer

private:
    void OnEnable() override { Shared<FrameClock>().timeScale = 0; }
    void OnDisable() override { Shared<FrameClock>().timeScale = 1; }
};
