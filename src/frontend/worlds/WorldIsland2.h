#pragma once

#include "engine/Prelude.h"

namespace engine {
class LayoutElement;
class Text;
}  // namespace engine

/// A world on world select. Whenever it is shown it reads the player's progress anew: whether it may be seen at all,
/// its tallies, and which of its side islands and doors are there. It handles no taps.
class WorldIsland2 final : public Component {
public:
    /// Islands are laid out in units of this many canvas units.
    static constexpr float kUnit = 400;

    /// The side island of one kind of challenge.
    struct Challenge {
        Handle<SceneObject> island;
        Handle<Text> highScore;
        Handle<SceneObject> door;    // swung open while a run is in progress
        Handle<SceneObject> portal;  // shown in the open door
    };

    int m_world = 1;
    Handle<Text> m_starsEarned;
    Handle<Text> m_masteryEarned;
    Handle<SceneObject> m_masteryDisplay;
    Challenge m_starChallenge;
    Challenge m_masteryChallenge;
    /// The main island, which makes room for the side islands.
    Handle<SceneObject> m_centerOffset;
    Handle<LayoutElement> m_layoutElement;
    Handle<SceneObject> m_prestigeDoor;  // optional

private:
    void OnEnable() override;

    void ShowTallies() const;
    void SetupChallengeIsland() const;
    bool HasWon(int position) const;
};
