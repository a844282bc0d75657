#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class Text;
}
class CurrencyDisplay;

/// Lists the permanent tower upgrades of the world that the hand-off fields name and, after a Time Warp, its perks.
class UpgradeDialogManager final : public Component {
public:
    static constexpr std::string_view kSceneName = "UpgradeDialog";

    static void OnDismissUpgradeDialog() { Scenes::Unload(kSceneName); }

    Handle<SceneObject> m_contentRoot;
    const Template* m_towerRow = nullptr;
    const Template* m_perkRow = nullptr;
    Handle<Text> m_worldHeader;
    Handle<CurrencyDisplay> m_currencyOwnedDisplay;
    Handle<CurrencyDisplay> m_prestigeCurrencyOwnedDisplay;

private:
    void OnEnable() override;
    void OnDisable() override;

    void AddTowerUpgradeListItem(int worldId, TowerType towerType) const;
    void AddPrestigePerkListItem(int worldId, PrestigePerkType perkType) const;
};
