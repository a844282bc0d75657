/*
 * Looks up a world's currencies in one table, finds the world for a currency, and builds the path
 * of a currency's icon. The lookups by world or tileset go through CurrenciesOf and differ in the
 * column they take, so an unknown world gives Darkstone in each.
 */
#include "core/balance/CurrencyHelper.h"

#include "core/data/Worlds.h"
#include "engine/widgets/SpriteFiles.h"

namespace {

using enum CurrencyType;

struct WorldCurrencies {
    CurrencyType currency;
    CurrencyType orbs;
    CurrencyType prestigeCount;
};

// Row order is world order, with world 1 at index 0. A forgotten row would still compile and leave
// zero values at the end.
constexpr std::array<WorldCurrencies, WorldCount::numWorlds> kWorlds{{
    {Jade, OrbW1, PrestigeCountW1},
    {Amber, OrbW2, PrestigeCountW2},
    {Azure, OrbW3, PrestigeCountW3},
    {Ruby, OrbW4, PrestigeCountW4},
    {Diamond, OrbW5, PrestigeCountW5},
    {Amethyst, OrbW6, PrestigeCountW6},
    {Heart, OrbW7, PrestigeCountW7},
    {Emerald, OrbW8, PrestigeCountW8},
}};

WorldCurrencies CurrenciesOf(int worldId) {
    if (!IsWorld(worldId)) return {Darkstone, Darkstone, Darkstone};
    return kWorlds[static_cast<std::size_t>(worldId - 1)];
}

}  // namespace

CurrencyType CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(int worldId) {
    return CurrenciesOf(worldId).currency;
}

CurrencyType CurrencyHelper::GetWorldCurrencyTypeForTileset(Zi2Tileset tileset) {
    // Tilesets count from 0 and worlds from 1, so tileset 0 gives world 1's Jade.
    return CurrenciesOf(ToInt(tileset) + 1).currency;
}

CurrencyType CurrencyHelper::GetPrestigeUpgradeCurrencyTypeForWorldId(int worldId) {
    return CurrenciesOf(worldId).orbs;
}

CurrencyType CurrencyHelper::GetPrestigeCountCurrencyTypeForWorldId(int worldId) {
    return CurrenciesOf(worldId).prestigeCount;
}

// Searches the first column only: orbs, prestige counts and Darkstone give 0, which is no world's
// id.
int CurrencyHelper::GetWorldIdForWorldCurrency(CurrencyType currencyType) {
    for (int worldId = 1; worldId <= WorldCount::numWorlds; ++worldId) {
        if (CurrenciesOf(worldId).currency == currencyType) return worldId;
    }
    return 0;
}

std::string CurrencyHelper::IconPathForCurrency(CurrencyType currencyType) {
    // Icon files must be named after NameOf: where that gives "Jade", the path is
    // "Ui/Currency/JadeIcon".
    return "Ui/Currency/" + NameOf(currencyType) + "Icon";
}

engine::SpritePtr CurrencyHelper::LoadIconForCurrency(CurrencyType currencyType) {
    return engine::FindSprite(IconPathForCurrency(currencyType));
}
