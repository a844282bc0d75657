#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/TileCoords.h"
#include "level/Shown.h"
#include "ui/Filling.h"

class Tutorial_TapGameTile;
class Zi2GameTile;

/// Walks the player through a few taps: a hand points at one tile after another, and a bubble says why. It steps
/// aside while a tile menu is open, so that nothing stands over the menu. Once only words are left, the hand points at
/// the play button while the level waits for it.
class TutorialHint final : public Component {
public:
    /// What a step asks of the player.
    enum class Deed {
        Build,    // a tower here; one built anywhere else does as well
        Upgrade,  // the tower here; any other upgrade does as well
        Target,   // the obstacle here, until it is marked
        Break,    // the obstacle here, until it falls; the hint waits while it is marked
        Read,     // the words alone, for a while of play
    };
    struct Step {
        std::optional<TileCoords> tile;  // none for words alone
        std::string text;
        Deed deed = Deed::Read;
    };
    struct Bubble {
        Handle<Text> text;
        /// On the bubble itself.
        Handle<Tutorial_TapGameTile> button;
    };

    static constexpr float kReadingTime = 8;  // seconds of play

    /// The bubble's tap: it presses the tile that the hand points at, if any.
    void PressPointedTile() const;

    std::vector<Step> m_steps;
    /// Anchored to the bottom left of the canvas.
    Handle<RectTransform> m_hand;
    std::vector<Bubble> m_bubbles;
    /// Hands on the play buttons of both layouts, hidden with their buttons.
    InBothLayouts m_playPointers;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    /// `tile` is the step's, or null for words alone.
    bool IsDone(const Step& step, const Zi2GameTile* tile) const;
    void NextStep();
    void Show(bool bubble, bool hand, bool playHand = false) const;
    void Finish() const;

    size_t m_current = 0;
    bool m_menuIsOpen = false;
    // Anywhere on the board, since the current step began.
    int m_builtSinceStep = 0;
    int m_upgradedSinceStep = 0;
    float m_readFor = 0;  // seconds
};
