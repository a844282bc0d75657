#pragma once

#include <string_view>

/// The scene that the app opens with. It routes the player on to where they left off.
inline constexpr std::string_view kFirstScene = "zi2Startup";

/// Registers every scene, template, sprite and sound of the game. Nothing is built until it is asked for.
void RegisterContent();

/// Adds "DeveloperMenu" and the scenes that it opens. The released game never calls this, so it does not contain them.
void RegisterDeveloperScenes();
