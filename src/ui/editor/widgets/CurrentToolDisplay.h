#pragma once

#include <functional>
#include <optional>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// Shows which tool a tap on the board would use.
class CurrentToolDisplay final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> label;
    std::function<SpritePtr(EditorMode)> iconOf;

private:
    void OnLateUpdate() override;

    std::optional<EditorMode> m_shown;
};
