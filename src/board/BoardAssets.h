#pragma once

#include "core/data/Vocabulary.h"
#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

/// The templates and sounds that several board objects use.
struct BoardAssets {
    // Roruze, towers and giants
    const Template* poofWhitePrefab = nullptr;
    const Template* poofPinkPrefab = nullptr;
    const Template* poofLargePinkPrefab = nullptr;
    const Template* explosionPrefab = nullptr;
    const Template* punchPoofPrefab = nullptr;  // what `punchPoofPool` holds
    const Template* healthBarPrefab = nullptr;
    const Template* upgradeIndicatorPrefab = nullptr;
    const Template* batteryPoweredIndicatorPrefab = nullptr;
    const Template* rechargeIndicatorPrefab = nullptr;
    const Template* bombChargeIndicatorPrefab = nullptr;
    const Template* rozedTapTargetPrefab = nullptr;
    const Template* roruzEelectionEffectPrefab = nullptr;
    const Template* rozedHookPrefab = nullptr;
    const Template* m_whirlwindEffectPrefab = nullptr;
    const Template* splatUFOPrefab = nullptr;
    const Template* UFOPrefab = nullptr;
    SoundClip spawnRoruzEound;
    SoundClip poofOutSound;
    SoundClip whitePoofSound;
    SoundClip m_ufoPoofOutSound;

    // Doors, obstacles and pickups
    /// The kinds that look the same in every world. Null for the others, which are loaded by tileset.
    EnumArray<DoodadType, const Template*, ToInt(DoodadType::eNumTypes)> doodadPrefabs;
    const Template* theDoorPrefab = nullptr;
    const Template* pathPrefab = nullptr;
    const Template* noSmokingPrefab = nullptr;
    const Template* coinFloaterPrefab = nullptr;
    const Template* sparkPrefab = nullptr;
    const Template* worldCurrencyToastPrefab = nullptr;
    SoundClip m_doorSplodeSound;

    /// What shows at a pickup while it waits, and when it is taken.
    struct PickupEffects {
        const Template* worldEffectPrefab = nullptr;
        const Template* collectToastEffectPrefab = nullptr;
    };
    PickupEffects coinPickupEffects;
    PickupEffects sparkPickupEffects;
    EnumArray<CurrencyType, PickupEffects, ToInt(CurrencyType::numCurrencyTypes)> currencyPickupEffects;
};
