#pragma once

#include "progress/economy/UpgradeListItem.h"

/// The permanent upgrade of one kind of tower in one world.
class TowerUpgradeListItem final : public UpgradeListItem {
public:
    /// A new player is offered only the Blaster: any other row hides itself.
    void Init(int worldId, TowerType towerType);

    Handle<Image> m_progressBarFill;
    Handle<SceneObject> m_upgradeLimitMessagePopup;
    Handle<Text> m_upgradeLimitMessageText;

private:
    int Price() const override;
    bool IsAtLimit() const override { return NeedsTimeWarp() || IsTooFarAhead(); }
    void StoreNextLevel() override;
    void ShowLevel() override;
    void ShowAvailability(bool canAfford) override;

    /// As stored, from 0. The player sees one more.
    int Level() const;
    bool NeedsTimeWarp() const;
    bool IsTooFarAhead() const;

    TowerType m_towerType = TowerType::Blaster;
};
