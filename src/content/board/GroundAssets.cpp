/*
 * Fills the ground part of a BoardAssets: doodads, doors, roads and pickups. Templates are found
 * by the paths they were registered under, so registration has to come first.
 */
#include "content/board/GroundTemplates.h"
#include "content/board/SharedAssets.h"
#include "content/sounds/Sounds.h"
#include "core/balance/CurrencyHelper.h"

namespace {

BoardAssets::PickupEffects EffectsOf(std::string_view contents) {
    return {LoadTemplate(PickupGlowPath(contents)), LoadTemplate(PickupBurstPath(contents))};
}

}  // namespace

void AssignGroundAssets(BoardAssets& assets) {
    // World obstacles such as eS1 are registered under tileset paths and not under DoodadPath, so
    // this lookup goes over types that have no template here.
    for (DoodadType type : AllOf<DoodadType>())
        assets.doodadPrefabs[type] = Resources::Find<Template>(DoodadPath(type));
    // The default door is put down by itself, never as a doodad.
    assets.theDoorPrefab = std::exchange(assets.doodadPrefabs[DoodadType::eSpawnSpot_DefaultDoor], nullptr);
    assets.m_doorSplodeSound = ClipOf(Sound::DoorExplosion);
    assets.pathPrefab = LoadTemplate(kDoorRoadPath);
    assets.noSmokingPrefab = LoadTemplate(kNoSmokingPath);

    assets.coinFloaterPrefab = LoadTemplate(kFloaterPath);
    assets.sparkPrefab = LoadTemplate(kSweaterSparkPath);
    assets.worldCurrencyToastPrefab = LoadTemplate(kWorldCurrencyPickupPath);
    assets.coinPickupEffects = EffectsOf("Coin");
    assets.sparkPickupEffects = EffectsOf("Spark");
    // The effects depend on the currency alone, so tilesets that shared one would write the same
    // entry again.
    for (Zi2Tileset tileset : AllOf<Zi2Tileset>()) {
        const CurrencyType currency = CurrencyHelper::GetWorldCurrencyTypeForTileset(tileset);
        assets.currencyPickupEffects[currency] = EffectsOf(NameOf(currency));
    }
}
