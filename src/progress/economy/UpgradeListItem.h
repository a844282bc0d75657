#pragma once

#include "core/data/Vocabulary.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class CurrencyDisplay;

/// A row of the upgrades dialog: something with a level and a price. It follows the balance while it is shown.
class UpgradeListItem : public Component {
public:
    /// Does nothing when the next level cannot be had.
    void OnTapUpgrade();

    Handle<Image> m_icon;
    Handle<Text> m_name;
    Handle<Text> m_levelLabel;
    Handle<CurrencyDisplay> m_costDisplay;
    Handle<SceneObject> m_noSmokingSign;  // over the button, while it cannot buy
    Handle<SceneObject> m_upgradeEffectRoot;
    const Template* m_upgradeEffect = nullptr;
    SoundClip upgradeSound = nullptr;

protected:
    virtual int Price() const = 0;
    virtual bool IsAtLimit() const = 0;
    /// Raises the level in the store and saves it, which the purchase does together with the price.
    virtual void StoreNextLevel() = 0;
    virtual void ShowLevel() = 0;
    virtual void ShowAvailability(bool canAfford) = 0;

    void UpdateDisplay();

    int m_worldId = 0;
    CurrencyType m_upgradeCurrencyType = CurrencyType::Darkstone;

private:
    void OnEnable() override;

    bool CanAfford() const;
    void UpdateCanAffordStatus(CurrencyType currencyType);
    Task DoUpgradeEffect();
};
