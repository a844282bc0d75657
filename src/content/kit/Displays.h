#pragma once

#include <vector>

#include "content/kit/KitSprites.h"
#include "content/kit/Piece.h"
#include "content/kit/Theme.h"

/// One line, which shrinks a little where room is short.
Piece<Text> Label(SceneObject& parent, std::string_view text, TextStyle style = TextStyle::Body);
/// Wrapped at `width`, or less where room is short.
Piece<Text> Paragraph(SceneObject& parent, std::string_view text, TextStyle style = TextStyle::Body, float width = 600);

Piece<Image> Icon(SceneObject& parent, const IconRef& icon, float size = 72);
/// Covers its parent, and reaches `outset` beyond it: a background, or with Surface::Ring a selection mark.
Piece<Image> Backing(SceneObject& parent, Surface surface, Color tint = kWhite, float outset = 0);
/// An icon and then a text, as for a price.
Piece<Text> IconLabel(SceneObject& parent, const IconRef& icon, std::string_view text,
                      TextStyle style = TextStyle::Body);

/// An amount on a dark pill, with its icon (the child "Icon") over the left end. A compact pill has a smaller icon and
/// ends closer to its amount, for a row of them across a narrow screen; its amount is as large.
Piece<Text> CounterPill(SceneObject& parent, std::string_view name, const IconRef& icon, std::string_view text = "0",
                        bool isCompact = false);
/// A small label over its parent's top right corner.
Piece<Text> Badge(SceneObject& parent, std::string_view text, Tone tone = Danger);
/// A title on a band with forked tails.
Piece<Text> Ribbon(SceneObject& parent, std::string_view title, Tone tone = Danger);

/// Gives the fill: set its amount and its colour.
Piece<Image> ProgressBar(SceneObject& parent, Color color = kBrightGreen, Vec2 size = {320, 40});

struct StarRow {
    Piece<LinearLayout> row;
    /// Each lies over an empty socket: hide it, or animate it in.
    std::vector<Handle<SceneObject>> stars;
};
/// The first `earned` are shown. With `arched`, the middle one is larger and the outer ones lean away.
StarRow Stars(SceneObject& parent, int earned, float size = 72, bool arched = false, int count = 3);

/// A rectangle that shows 3D models: add them to the stage's object.
Piece<ModelStage> ModelPicture(SceneObject& parent, std::string_view name, Vec2 size);

/// Makes an object swell and shrink for as long as it is shown.
void Pulse(SceneObject& object, float amount = 0.08f);
