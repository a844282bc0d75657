#pragma once

// The enumerations that the whole game shares. Their numbers are stored in level files and saves, and their names are
// joined into resource paths, so members are only ever added at the end.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/Enums.h"

/// `None` lies before `HeartBomb`, so tables by kind have a row for it.
enum class TowerType {
    Glue,
    Blaster,
    Boomerang,
    Shuriken,
    Flashlight,
    PiggyBank,
    Battery,
    Crossbow,
    PotOGold,
    JackOBlaster,
    UFO,
    Spider,
    Whirlwind,
    Oil,
    PunchingGlove,
    None,
    HeartBomb,
    numTypes,
};

/// The kind of an enemy. `eNone` is a gap in a wave.
enum class RozedType {
    eNone,
    eSlow,
    eFast,
    eNormal1,
    eNormal2,
    eNormal3,
    eBossSlow,
    eBossFast,
    eBossNormal1,
    eBossNormal2,
    eBossNormal3,
    eMegaboss,
};

/// What stands on a tile besides a tower. `eNone` marks an empty tile.
enum class DoodadType {
    eS1,
    eS2,
    eS3,
    eL1,
    eL2,
    ePresent_Boomerang,
    ePresent_Crossbow,
    ePresent_Flashlight,
    ePresent_JackOBlaster,
    ePresent_PotOGold,
    ePresent_Shuriken,
    ePresent_Sparks,
    ePresent_UFO,
    ePresent_Whirlwind,
    ePresent_Blaster,
    ePresent_Glue,
    ePresent_Coins,
    ePresent_Cookies,
    eSpawnSpot_Door,
    eSpawnSpot_IndestructibleDoor,
    ePlate_L_Flat,
    ePlate_S_Raised,
    ePlate_S_Flat,
    eCookieJar,
    eNonBuildableGround,
    eSmashedPiggyBank,
    eNone,
    eSpawnSpot_DefaultDoor,
    ePresent_Sweater,
    eSweater,
    eNumTypes,
};

/// A step on the board: x - 1, x + 1, y - 1, y + 1.
enum class Direction {
    eLeft,
    eRight,
    eDown,
    eUp,
    eInvalid,
};

/// Endless levels go on past their last wave; in a doorbuster the default door can be destroyed.
enum class Zi2LevelType {
    eNormal,
    eEndless,
    eDoorbuster,
};

/// The look of a board, one for each world.
enum class Zi2Tileset {
    eWorld1,
    eWorld2,
    eWorld3,
    eWorld4,
    eWorld5,
    eWorld6,
    eWorld7,
    eWorld8,
};

/// Every level is started on `hard`.
enum class Difficulty {
    easy,
    normal,
    hard,
};

/// A change to the rules of one level.
enum class TwistType {
    None,
    NoCoinsForKillingRoruze,
    NoCoinsForDestroyingObstacles,
    LimitTotalNumTowers,
    LimitNumTowersOfType,
    DisableSelling,
    LimitUpgradeLevelForAllTowers,
    LimitUpgradeLevelForTowerType,
    DamageMultiplierForTowerType,
};

/// Why an obstacle is put on a tile or taken off it.
enum class PlacementMode {
    ePlayMode_Spawn,
    ePlayMode_AdvancePhase,
    eEditorMode_ClickToAddRemoveRotate,
    eEditorMode_ChangeVisiblePhase,
    ePlayMode_RespawnFromGIP,
};

/// The level editor's tool. With `ePlayGame` a tap plays the level.
enum class EditorMode {
    ePath,
    eSpawn,
    eDoodadSmall1,
    eDoodadSmall2,
    eDoodadSmall3,
    eDoodadLarge1,
    eDoodadLarge2,
    eDoodadSmallPlate,
    eDoodadNonBuildableGround,
    eDoodadSmallBlock,
    eDoodadLargePlate,
    eDoodadPresent,
    eDoodadPresentBoomerang,
    eDoodadPresentCrossbow,
    eDoodadPresentFlashlight,
    eDoodadPresentJackOBlaster,
    eDoodadPresentPotOGold,
    eDoodadPresentShuriken,
    eDoodadPresentSparks,
    eDoodadPresentUFO,
    eDoodadPresentWhirlwind,
    eTowerBattery,
    eTowerBlaster,
    eTowerBoomerang,
    eTowerCrossbow,
    eTowerFlashlight,
    eTowerGlue,
    eTowerJackOBlaster,
    eTowerOil,
    eTowerPiggyBank,
    eTowerPotOGold,
    eTowerPunchingGlove,
    eTowerShuriken,
    eTowerSpider,
    eTowerUFO,
    eTowerWhirlwind,
    ePlayGame,
    eDoodadSpawnSpotDoor,
    eToggleShowTile,
    eDoodadSpawnSpotIndestructibleDoor,
    eDoodadPresentGlue,
    eDoodadPresentBlaster,
    eDoodadPresentCoins,
    eDoodadPresentCookies,
    eDoodadCookieJar,
    eDoodadPresentSweater,
    eDoodadSweater,
    eTowerHeartBomb,
};

/// A hat that roruze wear.
enum class HatType {
    None,
    Hat_Party,
    Hat_Mariachi,
    Hat_Wizard,
    Hat_Witch,
    Hat_Viking,
    Hat_Pimp,
};

/// A cosmetic pet.
enum class PetType {
    None,
    Dog_BrownBlue,
    Dog_PeachGreen,
    Dog_GreyPurple,
    Dog_WhiteRed,
    Dog_BrownYellow,
    Dog_BlackRed,
    Dog_PinkRed,
    Dog_BrownGreen,
    Dog_GreyOrange,
};

/// A cosmetic look of the blaster.
enum class CustomTowerSkin {
    None,
    GoldBlaster,
    JungleBlaster,
    SeaBlaster,
    SportsBlaster,
};

/// The kind of condition that a goal sets.
enum class GameGoalCriteriaTypeV2 {
    destroyDoodads,
    buildTower,
    surviveWave,
    keepCookies,
    dontBuildTower,
    dontDestroyDoodad,
    timer,
    upgradeTower,
    numTypes,
};

/// What a completed goal pays.
enum class GameGoalRewardType {
    WinPlusStar,
    WinPlusStarStar,
    WinPlusStarStarStar,
    star,
    phaseChange,
    gold,
    powerUp,
    unlockTower,
};

/// The effect that a criterion's display shows when its value changes.
enum class CriteriaChangedEffectType {
    none,
    criteriaDecremented,
    criteriaIncremented,
    criteriaPenultimateIncremented,
    criteriaCompleted,
    criteriaFailed,
};

/// A balance of the player's. `CurrencyHelper` says which belong to a world.
enum class CurrencyType {
    Jade,
    Amber,
    Azure,
    Darkstone,
    PrestigeCountW1,
    PrestigeCountW2,
    PrestigeCountW3,
    OrbW1,
    OrbW2,
    OrbW3,
    Ruby,
    OrbW4,
    PrestigeCountW4,
    Diamond,
    OrbW5,
    PrestigeCountW5,
    Amethyst,
    OrbW6,
    PrestigeCountW6,
    Heart,
    OrbW7,
    PrestigeCountW7,
    Emerald,
    OrbW8,
    PrestigeCountW8,
    numCurrencyTypes,
};

/// A lasting bonus that orbs buy.
enum class PrestigePerkType {
    CoinBonus,
    BonusWorldCurrency,
    numPerkTypes,
};

/// How many roruze a wave brings, and from which family of wave definitions.
enum class WAVETYPE {
    WAVETYPE_NORMAL,
    WAVETYPE_FAST,
    WAVETYPE_SLOW,
    WAVETYPE_MIXED_SPEED,
    WAVETYPE_BOSS,
    WAVETYPE_MEGABOSS,
    WAVETYPE_BOSS_X2,
    WAVETYPE_MEGABOSS_X2_BOSS_X2,
    WAVETYPE_MEGABOSS_X2,
    WAVETYPE_MEGABOSS_X3,
    WAVETYPE_NORMAL20,
    WAVETYPE_FAST20,
    WAVETYPE_SLOW20,
    WAVETYPE_MIXED20,
    WAVETYPE_NORMAL30,
    WAVETYPE_FAST30,
    WAVETYPE_SLOW30,
    WAVETYPE_MIXED30,
    WAVETYPE_NORMAL40,
    WAVETYPE_FAST40,
    WAVETYPE_SLOW40,
    WAVETYPE_MIXED40,
    WAVETYPE_BOSS_X4,
    WAVETYPE_BOSS_X6,
    WAVETYPE_BOSS_X8,
    WAVETYPE_MEGABOSS_X4_BOSS_X2,
    WAVETYPE_MEGABOSS_X6_BOSS_X3,
    WAVETYPE_MEGABOSS_X8,
    WAVETYPE_NONE,
    WAVETYPE_BOSS_NORMAL_X1,
    WAVETYPE_BOSS_NORMAL_X2,
    WAVETYPE_BOSS_NORMAL_X4,
    WAVETYPE_BOSS_NORMAL_X6,
    WAVETYPE_BOSS_NORMAL_X8,
    WAVETYPE_BOSS_FAST_X1,
    WAVETYPE_BOSS_FAST_X2,
    WAVETYPE_BOSS_FAST_X4,
    WAVETYPE_BOSS_FAST_X6,
    WAVETYPE_BOSS_FAST_X8,
    WAVETYPE_BOSS_SLOW_X1,
    WAVETYPE_BOSS_SLOW_X2,
    WAVETYPE_BOSS_SLOW_X4,
    WAVETYPE_BOSS_SLOW_X6,
    WAVETYPE_BOSS_SLOW_X8,
    WAVETYPE_MEGABOSS_X8_BOSS_X4,
    WAVETYPE_MEGABOSS_X10_BOSS_X6,
    WAVETYPE_MEGABOSS_X16_BOSS_X8,
    WAVETYPE_MEGABOSS_X20_BOSS_X12,
    NUM_WAVETYPES,
};

inline constexpr int kNumTowerTypes = ToInt(TowerType::numTypes);

/// A table with one entry for each kind of tower.
template <class T>
using PerTowerType = EnumArray<TowerType, T, kNumTowerTypes>;

/// The order in which equal choices of path are tried.
inline constexpr std::array kDirections{Direction::eLeft, Direction::eRight, Direction::eDown, Direction::eUp};

/// The member names of an enumeration by value, without its count member.
template <class Enum>
const std::vector<std::string_view>& EnumNames();

template <>
const std::vector<std::string_view>& EnumNames<TowerType>();
template <>
const std::vector<std::string_view>& EnumNames<RozedType>();
template <>
const std::vector<std::string_view>& EnumNames<DoodadType>();
template <>
const std::vector<std::string_view>& EnumNames<Direction>();
template <>
const std::vector<std::string_view>& EnumNames<Zi2LevelType>();
template <>
const std::vector<std::string_view>& EnumNames<Zi2Tileset>();
template <>
const std::vector<std::string_view>& EnumNames<TwistType>();
template <>
const std::vector<std::string_view>& EnumNames<GameGoalCriteriaTypeV2>();
template <>
const std::vector<std::string_view>& EnumNames<GameGoalRewardType>();
template <>
const std::vector<std::string_view>& EnumNames<CurrencyType>();
template <>
const std::vector<std::string_view>& EnumNames<PrestigePerkType>();
template <>
const std::vector<std::string_view>& EnumNames<WAVETYPE>();

/// Whether the value is one of the members that have a name.
template <class Enum>
bool IsDefined(Enum value) {
    return ToInt(value) >= 0 && ToInt(value) < static_cast<int>(EnumNames<Enum>().size());
}

/// The member's name as it is declared ("eWorld1"), or its number when it has none.
template <class Enum>
requires std::is_enum_v<Enum> std::string NameOf(Enum value) {
    if (!IsDefined(value)) return std::to_string(ToInt(value));
    return std::string{EnumNames<Enum>()[static_cast<std::size_t>(value)]};
}

/// Every member that has a name, by value.
template <class Enum>
std::vector<Enum> AllOf() {
    std::vector<Enum> members;
    for (std::size_t i = 0; i < EnumNames<Enum>().size(); ++i) members.push_back(static_cast<Enum>(i));
    return members;
}

template <class Enum>
std::optional<Enum> FromName(std::string_view name) {
    for (Enum member : AllOf<Enum>()) {
        if (NameOf(member) == name) return member;
    }
    return std::nullopt;
}
