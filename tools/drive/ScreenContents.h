#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/widgets/WidgetQueries.h"

// What a player sees on the running app's screen, and where they would put a finger.

/// From the bottom up.
std::vector<std::string> LoadedSceneNames();
/// Every text that is not empty, hidden, transparent or off the screen. It may lie under a dialog. Line
/// breaks read as spaces.
std::vector<engine::VisibleText> ShownTexts();
/// Whether one of the shown texts contains `part`.
bool ShowsText(std::string_view part);

/// A point at which a tap reaches the object with that name, path or text. Throws DriveError, with the reason, when
/// there is none.
glm::vec2 PointToTap(std::string_view nameOrText);
bool CanTap(std::string_view nameOrText);
/// As PointToTap, for a tile of the running level.
glm::vec2 PointToTapTile(int x, int y);
