#pragma once

#include <functional>

#include "content/kit/Piece.h"
#include "content/kit/Theme.h"

/// Adds a canvas that is scaled for the orientation, and returns its safe area.
SceneObject& SafeCanvas(SceneObject& parent, std::string_view name = "Canvas", int sortOrder = kHudOrder);

/// Adds a canvas that dims everything behind it and takes its taps, and returns its safe area.
/// The dimming is the button "Dimmer".
SceneObject& DimmedCanvas(SceneObject& parent, std::function<void()> onTapOutside = {}, int sortOrder = kDialogOrder);

struct PanelOptions {
    /// Gives the panel a round button "Close" on its corner, which a tap on the dimming also presses.
    std::function<void()> onClose{};
    Tone ribbon = Danger;
    /// Above 0, how large it would like to be in place of its content's size.
    Vec2 size{0};
    int sortOrder = kDialogOrder;
};

/// A whole dialog: a dimmed canvas with a wooden panel that pops up in the middle, is as large as its content and
/// always fits the screen. Returns the column on its cream inset. Without a title it has no ribbon.
SceneObject& WoodPanel(SceneObject& root, std::string_view title, const PanelOptions& options = {});

/// The same panel on a canvas that is there already, dimming nothing. Place it through FrameOf().
SceneObject& BareWoodPanel(SceneObject& parent, std::string_view title, const PanelOptions& options = {});

/// The whole of the panel whose column this is, and the column of ribbon and inset in it.
Piece<LinearLayout> FrameOf(SceneObject& panel);
Text& TitleOf(SceneObject& panel);
