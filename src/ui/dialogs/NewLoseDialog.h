#pragma once

#include "ui/Filling.h"

/// How far a star or mastery challenge got.
class NewLoseDialog final : public Component {
public:
    static void RestartLevel();
    static void EndChallengeMode();
    static void QuitGame();

    Handle<Text> m_levelReached;
    Handle<Text> m_starsEarned;

private:
    void OnEnable() override;
};
