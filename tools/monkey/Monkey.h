#pragma once

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "drive/Driver.h"
#include "monkey/Dice.h"

/// Works the game at random, the way no sensible player would.
class Monkey {
public:
    /// `note` is told of each action before it is done.
    Monkey(Dice& dice, std::function<void(std::string)> note) : m_dice(dice), m_note(std::move(note)) {}

    /// One tap, drag, keystroke, turn or the like. Throws DriveError when the screen offers nothing to tap.
    void Act(Driver& driver);
    /// Taps its way to world select or level select. Throws DriveError when there is no way out.
    void GoHome(Driver& driver);

    /// How often each control has been tapped, by its name.
    const std::map<std::string, int>& taps() const { return m_taps; }

private:
    struct Target {
        std::string name;
        glm::vec2 point;
    };

    struct Habit {
        int weight;
        void (Monkey::*act)(Driver&);
    };

    void Follow(std::span<const Habit> habits, Driver& driver);
    void TapControl(Driver& driver);
    void TapTile(Driver& driver);
    void UseTile(Driver& driver);
    void PressOn(Driver& driver);
    void TapAnywhere(Driver& driver);
    void Drag(Driver& driver);
    void Fumble(Driver& driver);
    void TurnWheel(Driver& driver);
    void Type(Driver& driver);
    void Wait(Driver& driver);
    void PlaySensibly(Driver& driver);
    void Turn(Driver& driver);
    void VisitBackground(Driver& driver);

    /// A control that a tap would reach, favouring those tapped least, so that it gets into every corner.
    std::optional<Target> FindControl();
    glm::vec2 AnyPoint();
    glm::vec2 AnyPointOrControl();

    Dice& m_dice;
    std::function<void(std::string)> m_note;
    std::map<std::string, int> m_taps;
    /// While it is, it keeps to the board, so that levels get played to their end.
    bool m_isAbsorbed = false;
};
