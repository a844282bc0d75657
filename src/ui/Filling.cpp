/*
 * Fills widgets from plain values, skipping a label that is null and disabling an image whose
 * sprite is not found.
 */
#include "ui/Filling.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Text.h"

void SetText(Text* label, std::string_view text) {
    if (label) label->SetText(text);
}

void SetPicture(Image& image, std::string_view path) {
    image.sprite = FindSprite(path);
    image.SetEnabled(image.sprite != nullptr);
}
