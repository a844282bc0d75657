#pragma once

#include "engine/Prelude.h"

// Sizes are canvas units. The screen is 900 high in landscape (1200 to 2000 wide) and 1500 in portrait (675 to 1125).

/// What a control is for, which gives it its colour.
enum class Tone {
    Primary,    // green: go on
    Secondary,  // blue: the rest
    Danger,     // red: give up
    Special,    // gold: rewards, and what is selected
    Neutral,    // cream: rows of a list
};
using enum Tone;

enum class TextStyle {
    // Brown, for the cream of a panel.
    Heading,
    Body,
    Caption,
    // White and outlined, for wood, buttons and the scene.
    Banner,
    Title,
    Outlined,
    OutlinedCaption,
};

/// 48 dp on a phone in landscape, where a unit is smallest.
inline constexpr float kButtonSize = 108;
/// For the editor's dense lists.
inline constexpr float kCompactSize = 64;
inline constexpr float kGap = 20;

inline constexpr Color kOutlineBrown = Rgb(0x43260f);
inline constexpr Color kInkBrown = Rgb(0x5a3414);
inline constexpr Color kSoftInkBrown = Rgb(0x7d5630);
inline constexpr Color kInkGreen = Rgb(0x26701a);
inline constexpr Color kInkRed = Rgb(0xb3261e);
inline constexpr Color kBrightGold = Rgb(0xffd83d);
inline constexpr Color kBrightGreen = Rgb(0x7fdc3c);
inline constexpr Color kBrightBlue = Rgb(0x4cc0f7);
inline constexpr Color kBrightRed = Rgb(0xff6b5a);

// Sort orders of canvases. Among equals, the one shown last is on top.
inline constexpr int kHudOrder = 0;
inline constexpr int kToolOrder = 50;
inline constexpr int kDialogOrder = 100;
inline constexpr int kMessageOrder = 200;
