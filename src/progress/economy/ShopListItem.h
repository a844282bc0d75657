#pragma once

#include "engine/Prelude.h"

class CurrencyDisplay;

/// The shop's free daily item. Once that is collected it makes way for a note.
class ShopListItem final : public Component {
public:
    void OnTapPurchase();

    Handle<CurrencyDisplay> m_gemValue;
    Handle<SceneObject> m_collectedNote;

private:
    void OnEnable() override;

    void ShowIfAvailable();

    int m_worldId = 1;
};
