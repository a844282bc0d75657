#pragma once

#include <string>

#include "content/kit/Theme.h"
#include "engine/render/Sprite.h"

/// The surfaces that the interface is made of. All but the last three are sliced, so they fit any rectangle.
enum class Surface {
    Wood,
    CreamInset,
    Card,     // a darker patch on the cream
    Plate,    // dark and see-through, behind text over the scene
    Pill,     // the same with a wooden rim, for counters
    Groove,   // the track of a bar or slider
    BarFill,  // white, to tint
    Paper,    // the white of a field or an open list
    Rounded,  // white, to tint
    Ring,     // white, to tint: marks what is selected
    Bubble,   // white with an outline, for hints
    Knob,
    Chevron,
    Vignette,
};

SpritePtr SurfaceSprite(Surface surface);

/// How far a pressed button's face lies below a released one's, in canvas units.
inline constexpr float kButtonTravel = 7;

SpritePtr ButtonSprite(Tone tone, bool pressed);
SpritePtr RoundButtonSprite(Tone tone, bool pressed);
SpritePtr RibbonSprite(Tone tone);
/// The dark shade that outlines white text on that tone.
Color OutlineOn(Tone tone);

/// A picture, given as a sprite, a resource path ("UI/biSell") or the name of a drawing in assets/icons ("coin").
struct IconRef {
    IconRef() = default;
    IconRef(SpritePtr picture) : sprite(std::move(picture)) {}
    IconRef(const char* name) : IconRef(std::string{name}) {}
    IconRef(const std::string& name);

    SpritePtr sprite;
};
