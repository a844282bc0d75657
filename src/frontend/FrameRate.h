#pragma once

/// Frames a second, in the menus and in a level alike.
inline constexpr int kGameFrameRate = 30;
