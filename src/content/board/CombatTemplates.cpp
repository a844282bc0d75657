/*
 * Registers the builders for everything that fights on the board, and separately fills a
 * BoardAssets with the matching templates and sounds. The two halves meet only in the path
 * constants and the Effect and Sound values, so a path has to be registered before the assignment
 * asks for it.
 */
#include "content/board/CombatTemplates.h"

#include "content/board/EffectTemplates.h"
#include "content/board/IndicatorTemplates.h"
#include "content/board/SharedAssets.h"
#include "content/sounds/Sounds.h"

void RegisterCombatTemplates() {
    RegisterEffectTemplates();
    RegisterIndicatorTemplates();
    RegisterRozedTemplates();
    RegisterTowerTemplates();
    RegisterProjectileTemplates();
    RegisterGiantTemplates();
}

void AssignCombatAssets(BoardAssets& assets) {
    assets.poofWhitePrefab = EffectTemplate(Effect::WhitePoof);
    assets.poofPinkPrefab = EffectTemplate(Effect::PinkPoof);
    assets.poofLargePinkPrefab = EffectTemplate(Effect::LargePinkPoof);
    assets.explosionPrefab = EffectTemplate(Effect::Explosion);
    assets.punchPoofPrefab = EffectTemplate(Effect::PunchPoof);
    // UfoDrain is the one lasting effect in this group: nothing in its template ends it, so
    // whoever creates it must also remove it.
    assets.splatUFOPrefab = EffectTemplate(Effect::UfoDrain);

    assets.healthBarPrefab = LoadTemplate(kHealthBarPath);
    assets.upgradeIndicatorPrefab = LoadTemplate(kUpgradeIndicatorPath);
    assets.batteryPoweredIndicatorPrefab = LoadTemplate(kBatteryPoweredIndicatorPath);
    assets.rechargeIndicatorPrefab = LoadTemplate(kRechargeIndicatorPath);
    assets.bombChargeIndicatorPrefab = LoadTemplate(kBombChargeIndicatorPath);

    assets.rozedTapTargetPrefab = LoadTemplate(kRozedTapTargetPath);
    assets.roruzEelectionEffectPrefab = LoadTemplate(kRozedMarkerPath);
    assets.rozedHookPrefab = LoadTemplate(kRozedHookPath);
    assets.m_whirlwindEffectPrefab = LoadTemplate(kRozedWhirlPath);
    assets.UFOPrefab = LoadTemplate(kGiantUfoPath);

    assets.spawnRoruzEound = ClipOf(Sound::RozedSpawn);
    assets.poofOutSound = ClipOf(Sound::RozedPoofOut);
    assets.whitePoofSound = ClipOf(Sound::WhitePoof);
    assets.m_ufoPoofOutSound = ClipOf(Sound::UfoPoofOut);
}
