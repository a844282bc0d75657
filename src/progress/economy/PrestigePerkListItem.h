#pragma once

#include "progress/economy/UpgradeListItem.h"

/// A perk of one world, bought with its orbs.
class PrestigePerkListItem final : public UpgradeListItem {
public:
    static std::string_view IconPath(PrestigePerkType perkType);

    void Init(int worldId, PrestigePerkType perkType);

    Handle<Text> m_perkDescription;
    Handle<Text> m_perkUpgradeEffectLabel;  // what the next level adds
    Handle<Image> m_upgradeButtonImage;

private:
    int Price() const override;
    bool IsAtLimit() const override;
    void StoreNextLevel() override;
    void ShowLevel() override;
    void ShowAvailability(bool canAfford) override { m_noSmokingSign->SetActive(!canAfford && !IsAtLimit()); }

    int Level() const;

    PrestigePerkType m_perkType = PrestigePerkType::CoinBonus;
};
