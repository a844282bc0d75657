#pragma once

#include <array>

#include "ui/Filling.h"

/// Shows the dialogs and hints that belong to the running level, until the player has restarted its world.
class Tutorials final : public Component {
public:
    /// The first levels of world 1, in order.
    static constexpr std::array kLevelIds{0, 22, 23, 24, 25, 26};

    struct Hints {
        Handle<SceneObject> worldstuff;  // over the board
        InBothLayouts overlayStuff;
    };

    void ShowTutorialStuff() const;

    /// In the order of kLevelIds.
    std::array<Hints, kLevelIds.size()> m_hints;
    /// The speed, pause and play buttons, which the very first level does without.
    InBothLayouts m_timeControls;

private:
    void ShowWorld1Tutorials() const;
    static void ShowWorld7Tutorials();
};
