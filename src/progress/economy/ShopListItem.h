#pragma once

#include "engine/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

/// The shop's free daily item. Once that is collected it makes way for a note.
class ShopListItem final : public Component {
public:
    void OnTapPurchase();

    Handle<Text> m_gemValueLabel;
    Handle<Image> m_worldCurrencyIcon;
    Handle<SceneObject> m_collectedNote;

private:
    void OnEnable() override;

    void ShowIfAvailable();

    int m_worldId = 1;
    int m_gemValue = 0;  // the base value, as it was when the item was shown
};
