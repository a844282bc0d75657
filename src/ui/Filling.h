#pragma once

#include <string_view>

#include "engine/Prelude.h"
#include "level/Shown.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class LayoutElement;
class LinearLayout;
class RectTransform;
class Text;
}  // namespace engine

// What the displays and dialogs of a level fill their widgets with.

inline constexpr Color kPureGreen{0, 1, 0, 1};

/// Does nothing for a text that the scene has left out.
void SetText(Text* label, std::string_view text);
/// Shows the sprite of that resource path, or nothing when there is none.
void SetPicture(Image& image, std::string_view path);

/// Destroys, at once, every object below `root` that has a T, shown or hidden.
template <class T>
void RemoveEvery(SceneObject& root) {
    for (T* component : root.FindAllInChildren<T>(Search::All)) component->Object().DestroyNow();
}
