#pragma once

#include <functional>
#include <string>

#include "core/data/Vocabulary.h"

/// How a level reaches the interface and the editor, which are built on top of it. The scene wires these; a level
/// plays without them.
struct LevelHooks {
    using Answer = std::function<void(bool confirmed)>;

    /// When the intro dialog is dismissed, or at the start of a level that has none.
    std::function<void()> ShowTutorials = [] {};
    std::function<void(const std::string& message, const std::string& title)> ShowErrorDialog = [](auto&, auto&) {};
    std::function<void(const std::string& header, const std::string& description, Answer answer)>
        ShowUFOConfirmationDialog = [](auto&, auto&, auto) {};
    /// At the start of a star-challenge level.
    std::function<void(CurrencyType currency, int cost)> ShowPowerUpCost = [](auto, auto) {};

    /// At the start of the editor level, once its board stands.
    std::function<void()> InitEditor = [] {};
    /// A tap on a tile while the editor's tool is not `ePlayGame`.
    std::function<void(int i, int j)> ApplyEditorTool = [](auto, auto) {};
};
