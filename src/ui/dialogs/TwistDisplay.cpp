/*
 * Turns one twist into a label and, for the twists that concern a single tower type, an icon.
 */
#include "ui/dialogs/TwistDisplay.h"

#include <algorithm>

#include "core/balance/TowerData.h"
#include "engine/widgets/Image.h"
#include "platform/Device.h"

namespace {

constexpr float kFirstUpgradeLevel = 2;

/// Up to seven significant digits and no trailing zeros, with the player's own decimal separator.
std::string GeneralNumber(float value) {
    // Seven digits hide the rounding of a float: 1.1f is stored as about 1.10000002 and still
    // prints as 1.1.
    std::string text = fmt::format("{:.7g}", value);
    std::ranges::replace(text, '.', platform::DecimalSeparator());
    return text;
}

}  // namespace

void TwistDisplay::Show(const TwistInfo& info) const {
    const std::string value = GeneralNumber(info.m_twistValue);
    // An upgrade limit of 1 reads "Disabled" and one of 2 reads "Only Once", since level 2 is the
    // first upgrade.
    const std::string_view upgrades = info.m_twistValue < kFirstUpgradeLevel ? "Disabled" : "Only Once";
    // The cases that return leave the icon alone; those that break go on to set it.
    switch (info.m_twist) {
        case TwistType::LimitTotalNumTowers: return SetLabel("Tower Limit:" + value);
        case TwistType::LimitUpgradeLevelForAllTowers: return SetLabel(upgrades);
        case TwistType::LimitNumTowersOfType: SetLabel("Limit: " + value); break;
        case TwistType::LimitUpgradeLevelForTowerType: SetLabel(upgrades); break;
        case TwistType::DamageMultiplierForTowerType: SetLabel("Damage X " + value); break;
        default: return;
    }
    SetIcon(info.m_twistTowerType <= TowerType::None ? TowerIconPath(info.m_twistTowerType) : "");
}

void TwistDisplay::SetIcon(std::string_view iconPath) const {
    SetPicture(*m_icon, iconPath);
}
