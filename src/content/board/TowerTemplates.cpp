/*
 * Registers a builder for each tower prefab path, and holds the builders, which assemble a tower
 * on a given root object. A builder adds the brain with its type, level and sale value, builds the
 * model, and then attaches a turret, a weapon or a special component to the parts that the model
 * returns. The brain has to come first, because the pricing, turret and weapon helpers read the
 * type and level back from it. Levels count from 1 while the tuning tables count from 0, so a
 * level's own entry sits at `level - 1`.
 */
#include "board/effects/HeartBombSpark.h"
#include "board/towers/Battery.h"
#include "board/towers/PiggyBank.h"
#include "board/towers/TowerBrain.h"
#include "board/towers/TowerTurret3D.h"
#include "board/towers/powers/UFOTower.h"
#include "board/towers/powers/WhirlwindTower.h"
#include "content/art/ProjectileModels.h"
#include "content/art/TowerModels.h"
#include "content/board/CombatTemplates.h"
#include "content/board/CombatTuning.h"
#include "content/board/EffectTemplates.h"
#include "content/board/IndicatorTemplates.h"
#include "content/sounds/Sounds.h"
#include "core/balance/TowerData.h"
#include "core/sound/FlashlightBeamSound.h"
#include "engine/animation/Animator.h"
#include "engine/render/LineRenderer.h"

namespace {

constexpr float kTurnSpeed = 720;  // degrees per second
constexpr float kMuzzleReach = 0.08f;
constexpr float kReloadShare = 0.6f;  // of the cooldown

constexpr Vec3 kUpgradeSignPlace{0.085f, 0.03f, -0.2f};
constexpr Vec3 kBatterySignPlace{-0.085f, -0.06f, -0.05f};
constexpr Vec3 kActivateSignPlace{0.085f, 0.01f, -0.2f};
constexpr Vec3 kBatteryGaugePlace{0, -0.09f, 0};

SceneObject& AddAnchor(SceneObject& root, std::string_view name, Vec3 place) {
    SceneObject& anchor = root.AddChild(name);
    anchor.SetLocalPosition(place);
    return anchor;
}

// Rounds to the nearest whole coin, with halves going up for positive prices, where a plain cast
// would drop the fraction.
int SaleValue(int coinsPaid) {
    return static_cast<int>(std::lround(static_cast<float>(coinsPaid) * kSaleShare));
}

TowerBrain& AddBrain(SceneObject& root, TowerType type, int level) {
    root.SetTag("Tower");
    auto& brain = root.Add<TowerBrain>();
    brain.towerType = type;
    brain.towerLevel = level;
    // Covers the base price alone. PriceLevel() replaces it for towers with levels; the battery,
    // the heart bomb and the power towers keep it.
    brain.sellValue = SaleValue(TowerData::towerCosts[type]);
    brain.poofPrefab = EffectTemplate(Effect::WhitePoof);
    return brain;
}

/// `levels` holds the price of each.
template <class Levels>
void PriceLevel(TowerBrain& brain, const Levels& levels) {
    const int level = brain.towerLevel;
    int paid = TowerData::towerCosts[brain.towerType];
    // Entry 0 is skipped because the first level is already paid for through `towerCosts`. At
    // level 3 the loop adds entries 1 and 2, the prices of levels 2 and 3; at level 1 it adds
    // nothing.
    for (int i = 1; i < level; ++i) paid += levels[i].price;
    brain.sellValue = SaleValue(paid);
    // The top level has no successor, so the upgrade fields keep their defaults and
    // `levels[level]` below isn't read beyond the last level.
    if (level == kNumTowerLevels) return;

    // Counting from 0 makes `levels[level]` the next level: a tower at level 1 reads entry 1, the
    // price of level 2.
    brain.upgradeCost = levels[level].price;
    brain.upgradeToThisTowerPrefab = LoadTemplate(TowerData::TowerPrefabPath(brain.towerType, level + 1));
    brain.upgradeIndicatorAnchor = AddAnchor(brain.Object(), "UpgradeSign", kUpgradeSignPlace);
}

// For towers that are activated rather than upgraded. Its callers don't go through PriceLevel(),
// which would set `upgradeIndicatorAnchor` to a sign of its own.
void MakeActivatable(TowerBrain& brain, const TowerParts& parts) {
    brain.activateInsteadOfUpgrade = true;
    brain.readySprite = parts.readyMarker;
    brain.upgradeIndicatorAnchor = AddAnchor(brain.Object(), "ActivateSign", kActivateSignPlace);
    // Both signs share one anchor, so moving it moves the recharge display along with the ready
    // sign.
    brain.rechargeIndicatorAnchor = brain.upgradeIndicatorAnchor;
}

// Puts the turret on the model's head, which therefore must exist, while the range circle and the
// battery sign hang from the root. Brain and turret are linked both ways; AddLauncher(), AddBeam()
// and AddBlast() rely on `myTowerBrain` and `towerRootObj` being set here.
TowerTurret3D& AddTurret(TowerBrain& brain, const TowerParts& parts, float range) {
    SceneObject& root = brain.Object();
    auto& turret = parts.head->Add<TowerTurret3D>();
    turret.towerRootObj = root;
    turret.myTowerBrain = brain;
    turret.myAnimController = parts.animator;
    turret.myRangeSprite = BuildRangeCircle(root);
    turret.range = range;
    brain.myTurret3D = turret;
    brain.batteryPoweredIndicatorAnchor = AddAnchor(root, "BatterySign", kBatterySignPlace);
    return turret;
}

// Fills the turret's optional launcher and returns it, so that a caller can set what differs for
// its tower, such as a muzzle flash.
ProjectileWeapon& AddLauncher(TowerTurret3D& turret, const TowerParts& parts, Sound sound) {
    const TowerBrain& brain = *turret.myTowerBrain;
    turret.fireSound = ClipOf(sound);
    auto& launcher = turret.launcher.emplace();
    launcher.projectilePrefab = LoadTemplate(ProjectilePath(brain.towerType, brain.towerLevel));
    launcher.projectileSpawnForwardAmount = kMuzzleReach;
    launcher.cosmeticProjectile = parts.loadedShot;
    // Reads the turret's cooldown at this moment, so `secondsToCoolDown` must be set before the
    // call. A cooldown of 2 seconds brings the loaded shot back after 1.2, ahead of the next
    // firing.
    launcher.cosmeticProjectileCooldownInSeconds = turret.secondsToCoolDown * kReloadShare;
    launcher.muzzleFlashAttachPoint = parts.muzzle;
    return launcher;
}

void AddSpinningLauncher(TowerTurret3D& turret, const TowerParts& parts) {
    // Overrides the `true` that BuildArmedTower() has set for every armed tower, so this has to
    // run after it.
    turret.rotatesToFaceTarget = false;
    turret.spinsWhenFiring = true;
    turret.spinSpeed = 900;
    turret.spinDeceleration = 1000;
    // The head spins instead of aiming, so the shot itself is asked to face the target.
    AddLauncher(turret, parts, Sound::ShurikenFire).createProjectileFacingTarget = true;
}

void AddBeam(TowerTurret3D& turret, const WeaponTuning& tuning) {
    const BeamParts parts = BuildBeam(*turret.towerRootObj, turret.myTowerBrain->towerLevel);
    parts.beam->Add<FlashlightBeamSound>();
    auto& beam = turret.beam.emplace();
    beam.myBeam = parts.beam->Get<LineRenderer>();
    beam.myBeamStart = parts.start;
    beam.myBeamEnd = parts.end;
    beam.beamDamageAmount = tuning.damage;
    // `special` is the number of seconds in which the growth adds up to the starting damage once
    // more: damage 2 with special 4 grows by 0.5 per second. It must not be zero.
    beam.beamDamageGrowthPerSecond = tuning.damage / tuning.special;
}

void AddPulse(TowerTurret3D& turret, const WeaponTuning& tuning) {
    // A pulse has no direction, so the turning that BuildArmedTower() switched on is switched off
    // again.
    turret.rotatesToFaceTarget = false;
    turret.doesNotTargetObstacles = true;  // a pulse only hurts roruze
    turret.fireSound = ClipOf(Sound::PotOGoldFire);
    auto& pulse = turret.pulse.emplace();
    pulse.pulsePrefab = EffectTemplate(Effect::Pulse);
    pulse.pulseSplatPrefab = EffectTemplate(Effect::GoldSplat);
    pulse.pulseSplatPrefab2 = EffectTemplate(Effect::PoweredSplat);
    pulse.pulseDamage = tuning.damage;
    pulse.stealsCoins = true;
}

void AddBlast(TowerTurret3D& turret, const WeaponTuning& tuning) {
    const TowerBrain& brain = *turret.myTowerBrain;
    turret.fireSound = ClipOf(Sound::JackOBlasterFire);
    // Takes its projectile from the same path scheme as a launcher, by type and level, but carries
    // the damage beside it.
    turret.blast = {LoadTemplate(ProjectilePath(brain.towerType, brain.towerLevel)), tuning.damage};
}

// Builds one level of a tower that shoots. `level` must lie between 1 and `kNumTowerLevels`, as it
// indexes the tuning directly.
void BuildArmedTower(SceneObject& root, const ArmedTowerTuning& tower, int level) {
    const WeaponTuning& tuning = tower.levels[level - 1];
    TowerBrain& brain = AddBrain(root, tower.type, level);
    PriceLevel(brain, tower.levels);

    const TowerParts parts = BuildTowerModel(root, tower.type, level);
    TowerTurret3D& turret = AddTurret(brain, parts, tuning.range);
    // These settings come before the switch because AddLauncher() reads the cooldown, and the
    // spinning and pulse weapons override the turning.
    turret.secondsToCoolDown = tuning.cooldown;
    turret.rotatesToFaceTarget = true;
    turret.turnSpeedPerSecond = kTurnSpeed;

    switch (tower.type) {
        case TowerType::Blaster:
            AddLauncher(turret, parts, Sound::BlasterFire).muzzleFlashPrefab = EffectTemplate(Effect::MuzzleFlash);
            break;
        case TowerType::Glue: AddLauncher(turret, parts, Sound::GlueFire); break;
        case TowerType::Boomerang: AddLauncher(turret, parts, Sound::BoomerangFire); break;
        case TowerType::Crossbow: AddLauncher(turret, parts, Sound::CrossbowFire); break;
        case TowerType::PunchingGlove: AddLauncher(turret, parts, Sound::PunchingGloveFire); break;
        case TowerType::Shuriken: AddSpinningLauncher(turret, parts); break;
        case TowerType::Flashlight: AddBeam(turret, tuning); break;
        case TowerType::PotOGold: AddPulse(turret, tuning); break;
        case TowerType::JackOBlaster: AddBlast(turret, tuning); break;
        // A type without a case gets a turret with range and cooldown but no weapon, so a new
        // armed tower needs its own case above.
        default: break;
    }
}

void BuildPiggyBank(SceneObject& root, int level) {
    // PriceLevel() is a template so that this table, with other fields than the armed towers' one,
    // can be priced by the same rule.
    PriceLevel(AddBrain(root, TowerType::PiggyBank, level), kPiggyBankTuning);
    BuildTowerModel(root, TowerType::PiggyBank, level);
    auto& bank = root.Add<PiggyBank>();
    bank.maxCoins = kPiggyBankTuning[level - 1].maxCoins;
    bank.interestPercentage = kPiggyBankTuning[level - 1].interestPerWave;
}

void BuildBattery(SceneObject& root) {
    AddBrain(root, TowerType::Battery, 1);
    BuildTowerModel(root, TowerType::Battery, 1);
    auto& battery = root.Add<Battery>();
    battery.batteryIndicatorPrefab = LoadTemplate(kBatteryGaugePath);
    battery.batteryIndicatorAnchor = AddAnchor(root, "Gauge", kBatteryGaugePlace);
}

void BuildHeartBomb(SceneObject& root) {
    TowerBrain& brain = AddBrain(root, TowerType::HeartBomb, 1);
    const TowerParts parts = BuildTowerModel(root, TowerType::HeartBomb, 1);
    MakeActivatable(brain, parts);
    parts.fuseFlame->Add<HeartBombSpark>();

    // The heart bomb uses a turret for its range and range circle, and gets a bomb in place of a
    // launcher. No cooldown is set.
    auto& bomb = AddTurret(brain, parts, kHeartBombRange).bomb.emplace();
    bomb.bombExplosionPrefab = EffectTemplate(Effect::HeartExplosion);
    bomb.bombDamage = kHeartBombDamage;
    bomb.bombSlowAmount = kHeartBombSlowSeconds;
    bomb.bombDetonationTimerDuration = kHeartBombFuseSeconds;
    // The same flame object that carries the spark component, so switching it affects both.
    bomb.bombFlame = parts.fuseFlame;
}

void AddUfo(SceneObject& root, const TowerParts& parts) {
    auto& ufo = root.Add<UFOTower>();
    ufo.UFOPrefab = LoadTemplate(kGiantUfoPath);
    ufo.myUFOAnimatorController = parts.animator;
    ufo.dial = {.ChargeIndicatorObject = parts.chargeIndicator,
                .axis = 1,
                .dischargedRotation = 0,
                .chargedRotation = 360,
                .crazyGoNutsRotationSpeed = 720};
    ufo.UFOMesh_Red = parts.redSaucer;
    ufo.UFOMesh_Green = parts.greenSaucer;
    ufo.UFOBaseMesh_Red = parts.redBase;
    ufo.UFOBaseMesh_Green = parts.greenBase;
}

void AddWhirlwind(SceneObject& root, const TowerParts& parts) {
    auto& fan = root.Add<WhirlwindTower>();
    // The charged end is lower than the discharged one, so the dial runs backwards through 140
    // while charging, from 70 to -70.
    fan.dial = {.ChargeIndicatorObject = parts.chargeIndicator,
                .axis = 2,
                .dischargedRotation = 70,
                .chargedRotation = -70,
                .crazyGoNutsRotationSpeed = 900};
    fan.fanBladeAxisObject = parts.fan;
    // The speeds rise with each state: 20 to 200 while charging, 300 once charged and 1100 while
    // active. Keep that order, or a fuller fan would look slower.
    fan.chargingMinBladeSpeed = 20;
    fan.chargingMaxBladeSpeed = 200;
    fan.chargedBladeSpeed = 300;
    fan.activatedBladeSpeed = 1100;
}

void BuildPowerTower(SceneObject& root, const PowerTowerTuning& tuning) {
    TowerBrain& brain = AddBrain(root, tuning.type, 1);
    const TowerParts parts = BuildTowerModel(root, tuning.type, 1);
    MakeActivatable(brain, parts);
    brain.maxActiveTime = tuning.activeSeconds;
    // Turns a duration into a rate for a charge that runs from 0 to 1: 20 seconds become 0.05 per
    // second. The duration must not be zero.
    brain.rechargeSpeedPerSecond = 1 / tuning.rechargeSeconds;

    switch (tuning.type) {
        case TowerType::UFO: AddUfo(root, parts); break;
        case TowerType::Whirlwind: AddWhirlwind(root, parts); break;
        case TowerType::Spider: root.Add<SpiderTower>().SpiderPrefab = LoadTemplate(kGiantSpiderPath); break;
        // Any type without a case above becomes an oil tower, so a new power tower needs its own
        // case.
        default: root.Add<OilTower>(); break;
    }
    // Finds the component that the switch has just added through its common base, so it must stay
    // below the switch.
    root.Get<PowerTower>().activationSound = ClipOf(Sound::PowerActivated);
}

}  // namespace

void RegisterTowerTemplates() {
    for (int level = 1; level <= kNumTowerLevels; ++level) {
        for (const ArmedTowerTuning& tower : kArmedTowerTuning) {
            // `tower` refers to the table entry itself, which has to outlive the template. `level`
            // is copied, because the loop variable changes and is gone when a builder runs later.
            RegisterTemplate(TowerData::TowerPrefabPath(tower.type, level),
                             [&tower, level](SceneObject& root) { BuildArmedTower(root, tower, level); });
        }
        RegisterTemplate(TowerData::TowerPrefabPath(TowerType::PiggyBank, level),
                         [level](SceneObject& root) { BuildPiggyBank(root, level); });
    }
    for (const PowerTowerTuning& tuning : kPowerTowerTuning) {
        // Towers with a single level use the path without a level number; the builders pass level
        // 1 themselves.
        RegisterTemplate(TowerData::TowerPrefabPath(tuning.type),
                         [&tuning](SceneObject& root) { BuildPowerTower(root, tuning); });
    }
    RegisterTemplate(TowerData::TowerPrefabPath(TowerType::Battery), BuildBattery);
    RegisterTemplate(TowerData::TowerPrefabPath(TowerType::HeartBomb), BuildHeartBomb);
}
