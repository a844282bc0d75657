#pragma once

// What the developer scenes are built with, beside the interface kit.

#include <functional>
#include <string>
#include <vector>

#include "content/kit/Kit.h"

/// Lists a registered scene in the developer menu. A dialog opens on top of the menu.
enum class Opens { Instead, OnTop };
void ListInDeveloperMenu(std::string_view sceneName, Opens opens = Opens::Instead);
/// Registers a scene and lists it.
void RegisterDeveloperScene(std::string_view name, Builder build);

struct DeveloperMenuEntry {
    std::string sceneName;
    Opens opens;
};
const std::vector<DeveloperMenuEntry>& DeveloperMenuEntries();

/// A sky with a panel in front of it. Returns the panel's column.
SceneObject& ToolPanel(SceneObject& root, std::string_view title);
/// Compact buttons, in as many columns as fit into `width`.
Piece<GridLayout> ToolButtons(SceneObject& parent, const std::vector<ButtonSpec>& buttons, float width = 930);
/// A text that asks anew in every frame.
Piece<Text> Readout(SceneObject& parent, std::function<std::string()> read, TextStyle style = TextStyle::Body);
/// Shows the latest line of the log.
Piece<Text> LogReadout(SceneObject& parent);

/// A dialog that starts hidden.
SceneObject& HiddenDialog(SceneObject& root, std::string_view name, const Builder& build);
ButtonAction Showing(SceneObject& object);

/// Calls `action` once the scene has started, and with it the level if there is one.
void AtStart(SceneObject& object, std::function<void()> action);

/// A sky, light and a camera that looks straight along +z, and whose taps reach the world's buttons. The view reaches
/// `landscapeSize` or `portraitSize` units up from the middle.
void AddFlatView(SceneObject& root, float landscapeSize, float portraitSize);
/// A child on which a model stands as it does on a board seen from the front.
SceneObject& AddTilted(SceneObject& parent, std::string_view name, Vec3 place, float scale);
/// A child that carries widgets in the world, `scale` units to one of theirs.
SceneObject& AddWorldSign(SceneObject& parent, Vec3 place, float scale);
SceneObject& AddPicture(SceneObject& parent, const IconRef& picture, Vec2 size, Vec3 place = Vec3{0});

/// What a finger on a button in the world does. Each is handed its place in pixels.
struct TouchHandlers {
    std::function<void(Vec3)> press{};
    std::function<void(Vec3)> hold{};
    std::function<void()> tap{};
};
void MakeWorldButton(SceneObject& object, Vec2 size, TouchHandlers handlers);
