#pragma once

#include "platform/Input.h"

/// The way in for input: from the window, or from whatever drives the game in the player's place. What is posted
/// shows from the next BeginInputFrame on.
namespace platform {

enum class PointerAction { Down, Move, Up };

void PostMouse(PointerAction action, glm::vec2 position);
void PostTouch(PointerAction action, int finger, glm::vec2 position);
void PostWheel(glm::vec2 notches);
void PostKey(Key key, Modifiers modifiers = {});
void PostText(std::string text);
void SetHeldModifiers(Modifiers modifiers);
void SetAcceleration(glm::vec3 acceleration);

/// The app calls this before each frame.
void BeginInputFrame();

}  // namespace platform
