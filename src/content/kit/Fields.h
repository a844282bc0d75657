#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/kit/Piece.h"
#include "content/kit/Theme.h"

// Each is `height` high (kButtonSize, or kCompactSize in the editor) and calls nothing for its first value.

Piece<Toggle> Switch(SceneObject& parent, std::string_view name, bool isOn, std::function<void(bool)> onChanged = {},
                     float height = kButtonSize);

struct SliderRange {
    float min = 0, max = 1, value = 0;
};
Piece<Slider> SliderBar(SceneObject& parent, std::string_view name, SliderRange range,
                        std::function<void(float)> onChanged = {}, float height = kButtonSize);

/// Its open list names each row "Option " and the row's text.
Piece<Dropdown> Chooser(SceneObject& parent, std::string_view name, std::vector<std::string> options,
                        std::function<void(int)> onChanged = {}, float height = kCompactSize);

Piece<InputField> TextField(SceneObject& parent, std::string_view name, std::string_view placeholder = {},
                            float width = 300, float height = kCompactSize);
/// For many lines.
Piece<InputField> TextArea(SceneObject& parent, std::string_view name, std::string_view placeholder = {},
                           Vec2 size = {700, 320});

/// A row as wide as its column with a caption on the left; what is added to it stands on the right.
Piece<LinearLayout> FormRow(SceneObject& parent, std::string_view caption, TextStyle style = TextStyle::Body);
