#pragma once

#include "engine/Prelude.h"

namespace engine {
class Text;
}
class CurrencyDisplay;

/// The shop of the world that the hand-off fields name.
class ShopDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "ShopDialog";

    static void OnDismissUpgradeDialog() { Scenes::Unload(kSceneName); }
    /// For a developer, to see a message over the shop.
    static void ShowTestError();

    Handle<Text> m_worldHeader;
    Handle<CurrencyDisplay> worldCurrencyDisplay;

private:
    void OnEnable() override;
    void OnDisable() override;
};
