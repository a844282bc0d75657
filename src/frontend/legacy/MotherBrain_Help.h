#pragma once

#include <vector>

#include "engine/Prelude.h"

/// Leafs through help pages, round and round.
class MotherBrain_Help final : public Component {
public:
    /// Ignores a page that does not exist.
    void ShowHelpScreen(int helpScreenIndex);
    void HelpNext() { Leaf(1); }
    void HelpPrev() { Leaf(-1); }

    static void OpenMainMenu();
    /// Opens the first world's levels.
    static void OnRestore();

    std::vector<Handle<SceneObject>> helpScreens;

private:
    void OnStart() override { ShowHelpScreen(0); }

    void Leaf(int step);

    int currentHelpScreenIndex = 0;
};
