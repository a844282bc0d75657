/*
 * Supplies the name tables behind the enumeration helpers of the header. A name's position in its
 * table is the number of its member, so each table has to follow the declaration order exactly.
 * IsDefined takes the table's size as the upper bound, NameOf indexes the table, AllOf counts
 * through it, and FromName searches what AllOf returns. A new member therefore needs its name
 * added here at the same position, or these helpers treat it as undefined. Count members such as
 * `numTypes` are left out, so that they never pass as real values.
 */
#include "core/data/Vocabulary.h"

// The 17 names cover 0 to 16, which matches kNumTowerTypes. `None` is 15 and counts as defined, so
// AllOf<TowerType>() includes it and a loop over real towers has to skip it.
// NameOf(TowerType::numTypes) finds no name and gives "17".
template <>
const std::vector<std::string_view>& EnumNames<TowerType>() {
    // Built once, on the first call; the language makes that initialization safe between threads.
    // The views point at string literals, which live as long as the program, so copying a view out
    // of the table is fine.
    static const std::vector<std::string_view> kNames{"Glue",      "Blaster",  "Boomerang", "Shuriken", "Flashlight",
                                                      "PiggyBank", "Battery",  "Crossbow",  "PotOGold", "JackOBlaster",
                                                      "UFO",       "Spider",   "Whirlwind", "Oil",      "PunchingGlove",
                                                      "None",      "HeartBomb"};
    // The table is a static, so the returned reference stays valid after the call and every call
    // yields the same vector.
    return kNames;
}

// Here the empty kind is number 0, so a value-initialized RozedType{} is `eNone`, and AllOf starts
// with it. The digit in a name is not its number: "eNormal1" is 3 and "eBossNormal1" is 8.
template <>
const std::vector<std::string_view>& EnumNames<RozedType>() {
    static const std::vector<std::string_view> kNames{"eNone",        "eSlow",        "eFast",        "eNormal1",
                                                      "eNormal2",     "eNormal3",     "eBossSlow",    "eBossFast",
                                                      "eBossNormal1", "eBossNormal2", "eBossNormal3", "eMegaboss"};
    return kNames;
}

// `eNone` is 26, in the middle of the table, and 0 is `eS1`. A value-initialized DoodadType{}
// therefore names a real obstacle, and an empty tile has to be set to `eNone` explicitly. The
// members after it, 27 to 29, are real kinds too, so a test such as "less than eNone" would miss
// them.
template <>
const std::vector<std::string_view>& EnumNames<DoodadType>() {
    // Mind the commas when adding a line: without one the compiler joins neighbouring literals,
    // "eS1" "eS2" turning into the single name "eS1eS2", and every later name moves down by one
    // number without an error.
    static const std::vector<std::string_view> kNames{"eS1",
                                                      "eS2",
                                                      "eS3",
                                                      "eL1",
                                                      "eL2",
                                                      "ePresent_Boomerang",
                                                      "ePresent_Crossbow",
                                                      "ePresent_Flashlight",
                                                      "ePresent_JackOBlaster",
                                                      "ePresent_PotOGold",
                                                      "ePresent_Shuriken",
                                                      "ePresent_Sparks",
                                                      "ePresent_UFO",
                                                      "ePresent_Whirlwind",
                                                      "ePresent_Blaster",
                                                      "ePresent_Glue",
                                                      "ePresent_Coins",
                                                      "ePresent_Cookies",
                                                      "eSpawnSpot_Door",
                                                      "eSpawnSpot_IndestructibleDoor",
                                                      "ePlate_L_Flat",
                                                      "ePlate_S_Raised",
                                                      "ePlate_S_Flat",
                                                      "eCookieJar",
                                                      "eNonBuildableGround",
                                                      "eSmashedPiggyBank",
                                                      "eNone",
                                                      "eSpawnSpot_DefaultDoor",
                                                      "ePresent_Sweater",
                                                      "eSweater"};
    return kNames;
}

// `eInvalid` has a name, so IsDefined accepts it and AllOf<Direction>() returns five values. Code
// that walks the neighbours of a tile should use kDirections, which holds just the four real
// steps; TileCoords::Step with `eInvalid` would return the tile itself.
template <>
const std::vector<std::string_view>& EnumNames<Direction>() {
    static const std::vector<std::string_view> kNames{"eLeft", "eRight", "eDown", "eUp", "eInvalid"};
    return kNames;
}

// The enumeration has no count member, so the size of this table is the only bound that IsDefined
// has: 0 to 2 pass, and a stored 3 is reported as undefined.
template <>
const std::vector<std::string_view>& EnumNames<Zi2LevelType>() {
    static const std::vector<std::string_view> kNames{"eNormal", "eEndless", "eDoorbuster"};
    return kNames;
}

// Names count from 1 but numbers from 0: "eWorld1" is 0 and "eWorld8" is 7. NameOf on the value 8
// finds no entry and returns "8", which matters wherever the name becomes part of a path.
template <>
const std::vector<std::string_view>& EnumNames<Zi2Tileset>() {
    static const std::vector<std::string_view> kNames{"eWorld1", "eWorld2", "eWorld3", "eWorld4",
                                                      "eWorld5", "eWorld6", "eWorld7", "eWorld8"};
    return kNames;
}

// "None" is entry 0, so a value-initialized TwistType{} means no change to the rules, yet it still
// counts as defined. FromName("None") returns that member, while an unknown name returns an empty
// optional.
template <>
const std::vector<std::string_view>& EnumNames<TwistType>() {
    static const std::vector<std::string_view> kNames{"None",
                                                      "NoCoinsForKillingRoruze",
                                                      "NoCoinsForDestroyingObstacles",
                                                      "LimitTotalNumTowers",
                                                      "LimitNumTowersOfType",
                                                      "DisableSelling",
                                                      "LimitUpgradeLevelForAllTowers",
                                                      "LimitUpgradeLevelForTowerType",
                                                      "DamageMultiplierForTowerType"};
    return kNames;
}

// Eight names for the numbers 0 to 7; `numTypes` is 8 and has none. Number 0 is "destroyDoodads",
// a real condition, so a zeroed field cannot be told from one that was set to it.
template <>
const std::vector<std::string_view>& EnumNames<GameGoalCriteriaTypeV2>() {
    static const std::vector<std::string_view> kNames{"destroyDoodads", "buildTower",     "surviveWave",
                                                      "keepCookies",    "dontBuildTower", "dontDestroyDoodad",
                                                      "timer",          "upgradeTower"};
    return kNames;
}

// Spelling differs in case within this table, and FromName compares exactly: "star" gives 3, while
// "Star" gives nothing. The first three entries are separate members, not combinations of `star`.
template <>
const std::vector<std::string_view>& EnumNames<GameGoalRewardType>() {
    static const std::vector<std::string_view> kNames{"WinPlusStar", "WinPlusStarStar", "WinPlusStarStarStar",
                                                      "star",        "phaseChange",     "gold",
                                                      "powerUp",     "unlockTower"};
    return kNames;
}

// The order is uneven, so a world's entries cannot be computed by one formula. Worlds 1 to 3 have
// their prestige counts at 4 to 6 and their orbs at 7 to 9. From world 4 on the orb comes first,
// directly followed by the prestige count: 11 and 12 for world 4, 23 and 24 for world 8.
template <>
const std::vector<std::string_view>& EnumNames<CurrencyType>() {
    static const std::vector<std::string_view> kNames{"Jade",
                                                      "Amber",
                                                      "Azure",
                                                      "Darkstone",
                                                      "PrestigeCountW1",
                                                      "PrestigeCountW2",
                                                      "PrestigeCountW3",
                                                      "OrbW1",
                                                      "OrbW2",
                                                      "OrbW3",
                                                      "Ruby",
                                                      "OrbW4",
                                                      "PrestigeCountW4",
                                                      "Diamond",
                                                      "OrbW5",
                                                      "PrestigeCountW5",
                                                      "Amethyst",
                                                      "OrbW6",
                                                      "PrestigeCountW6",
                                                      "Heart",
                                                      "OrbW7",
                                                      "PrestigeCountW7",
                                                      "Emerald",
                                                      "OrbW8",
                                                      "PrestigeCountW8"};
    return kNames;
}

// Number 0 is "CoinBonus", so a value-initialized perk type is a real perk; there is no member for
// none.
template <>
const std::vector<std::string_view>& EnumNames<PrestigePerkType>() {
    static const std::vector<std::string_view> kNames{"CoinBonus", "BonusWorldCurrency"};
    return kNames;
}

// The 48 names cover 0 to 47, and NUM_WAVETYPES is 48. "WAVETYPE_NONE" is 28, between real kinds,
// while 0 is "WAVETYPE_NORMAL", so a zeroed value is a normal wave and not an absent one.
template <>
const std::vector<std::string_view>& EnumNames<WAVETYPE>() {
    // Related kinds are not all adjacent: "WAVETYPE_BOSS_X2" is 6 but "WAVETYPE_BOSS_X4" is 22, so
    // a family cannot be tested as one range of numbers. Names keep the full prefix because NameOf
    // returns them as declared and FromName expects them that way.
    static const std::vector<std::string_view> kNames{"WAVETYPE_NORMAL",
                                                      "WAVETYPE_FAST",
                                                      "WAVETYPE_SLOW",
                                                      "WAVETYPE_MIXED_SPEED",
                                                      "WAVETYPE_BOSS",
                                                      "WAVETYPE_MEGABOSS",
                                                      "WAVETYPE_BOSS_X2",
                                                      "WAVETYPE_MEGABOSS_X2_BOSS_X2",
                                                      "WAVETYPE_MEGABOSS_X2",
                                                      "WAVETYPE_MEGABOSS_X3",
                                                      "WAVETYPE_NORMAL20",
                                                      "WAVETYPE_FAST20",
                                                      "WAVETYPE_SLOW20",
                                                      "WAVETYPE_MIXED20",
                                                      "WAVETYPE_NORMAL30",
                                                      "WAVETYPE_FAST30",
                                                      "WAVETYPE_SLOW30",
                                                      "WAVETYPE_MIXED30",
                                                      "WAVETYPE_NORMAL40",
                                                      "WAVETYPE_FAST40",
                                                      "WAVETYPE_SLOW40",
                                                      "WAVETYPE_MIXED40",
                                                      "WAVETYPE_BOSS_X4",
                                                      "WAVETYPE_BOSS_X6",
                                                      "WAVETYPE_BOSS_X8",
                                                      "WAVETYPE_MEGABOSS_X4_BOSS_X2",
                                                      "WAVETYPE_MEGABOSS_X6_BOSS_X3",
                                                      "WAVETYPE_MEGABOSS_X8",
                                                      "WAVETYPE_NONE",
                                                      "WAVETYPE_BOSS_NORMAL_X1",
                                                      "WAVETYPE_BOSS_NORMAL_X2",
                                                      "WAVETYPE_BOSS_NORMAL_X4",
                                                      "WAVETYPE_BOSS_NORMAL_X6",
                                                      "WAVETYPE_BOSS_NORMAL_X8",
                                                      "WAVETYPE_BOSS_FAST_X1",
                                                      "WAVETYPE_BOSS_FAST_X2",
                                                      "WAVETYPE_BOSS_FAST_X4",
                                                      "WAVETYPE_BOSS_FAST_X6",
                                                      "WAVETYPE_BOSS_FAST_X8",
                                                      "WAVETYPE_BOSS_SLOW_X1",
                                                      "WAVETYPE_BOSS_SLOW_X2",
                                                      "WAVETYPE_BOSS_SLOW_X4",
                                                      "WAVETYPE_BOSS_SLOW_X6",
                                                      "WAVETYPE_BOSS_SLOW_X8",
                                                      "WAVETYPE_MEGABOSS_X8_BOSS_X4",
                                                      "WAVETYPE_MEGABOSS_X10_BOSS_X6",
                                                      "WAVETYPE_MEGABOSS_X16_BOSS_X8",
                                                      "WAVETYPE_MEGABOSS_X20_BOSS_X12"};
    return kNames;
}
