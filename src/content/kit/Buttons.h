#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/KitSprites.h"
#include "content/kit/Piece.h"
#include "content/kit/Theme.h"

// Every button clicks, sinks under a finger and turns grey while it is not interactable.
// Its icon is the child "Icon" and its text the child "Label".

using ButtonAction = std::function<void()>;

struct ButtonSpec {
    std::string text;
    Tone tone = Secondary;
    ButtonAction action{};
    IconRef icon{};
    std::string name{};  // the text, unless given
};

Piece<Button> TextButton(SceneObject& parent, const ButtonSpec& spec, float height = kButtonSize);
Piece<Button> IconButton(SceneObject& parent, std::string_view name, const IconRef& icon, Tone tone,
                         ButtonAction action, float size = kButtonSize);
Piece<Button> RoundButton(SceneObject& parent, std::string_view name, const IconRef& icon, Tone tone,
                          ButtonAction action, float size = kButtonSize);
/// A button that is a row to put anything in, such as a price.
Piece<Button> BlankButton(SceneObject& parent, std::string_view name, Tone tone, ButtonAction action,
                          float height = kButtonSize);

/// Side by side; more than two stand above one another in portrait.
std::vector<Piece<Button>> ButtonRow(SceneObject& parent, const std::vector<ButtonSpec>& buttons);

/// Makes any piece, such as a picture or a card, a button that clicks and gives a little under a finger.
Button& MakeTappable(SceneObject& object, ButtonAction action);
