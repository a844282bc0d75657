#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/TileCoords.h"
#include "ui/Filling.h"

class Tutorial_TapGameTile;
class Zi2GameTile;

/// Walks the player through a few taps: a hand points at one tile after another, and a bubble says why.
class TutorialHint final : public Component {
public:
    struct Step {
        TileCoords tile;
        std::string text;
        std::function<bool(const Zi2GameTile&)> isDone;
    };
    struct Bubble {
        Handle<Text> text;
        /// On the bubble itself.
        Handle<Tutorial_TapGameTile> button;
    };

    std::vector<Step> m_steps;
    /// Anchored to the bottom left of the canvas.
    Handle<RectTransform> m_hand;
    std::vector<Bubble> m_bubbles;

private:
    void OnCreate() override;
    void OnUpdate() override;

    void Finish() const;

    size_t m_current = 0;
    bool m_menuIsOpen = false;
};
