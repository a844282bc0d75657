#pragma once

#include <string>

#include "core/data/Vocabulary.h"
#include "engine/render/Sprite.h"

/// Which currencies belong to which world. Anything outside worlds 1 to 8 has Darkstone for all three.
class CurrencyHelper {
public:
    /// The world currency, which buys permanent tower upgrades.
    static CurrencyType GetUpgradeCurrencyTypeForWorldId(int worldId);
    static CurrencyType GetWorldCurrencyTypeForTileset(Zi2Tileset tileset);
    /// The orbs, which buy perks.
    static CurrencyType GetPrestigeUpgradeCurrencyTypeForWorldId(int worldId);
    /// The count of the world's restarts.
    static CurrencyType GetPrestigeCountCurrencyTypeForWorldId(int worldId);
    /// 0 when the type is no world's world currency.
    static int GetWorldIdForWorldCurrency(CurrencyType currencyType);

    /// The resource path of the currency's sprite: "Ui/Currency/JadeIcon".
    static std::string IconPathForCurrency(CurrencyType currencyType);
    /// Null when there is no such sprite.
    static engine::SpritePtr LoadIconForCurrency(CurrencyType currencyType);
};
