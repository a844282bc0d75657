/*
 * Holds the hit points and coins of the destructible doodads and says what most presents contain,
 * as constant tables that the doodad templates read. AddBreakable looks a doodad up by type in
 * kDoodadTuning, while the two present tables are walked once to register a template for each row.
 * A new present therefore needs a row in kDoodadTuning as well as one in the table that fits its
 * contents.
 */
#pragma once

// What obstacles and presents take and pay, in every world. A level-1 blaster deals 60 a second.

#include "content/board/GroundTemplates.h"
#include "core/data/Vocabulary.h"

struct DoodadTuning {
    DoodadType type;
    int hitPoints;
    int coins;
};

// World obstacles pay about a coin for every 20 hit points: eS1 gives 800 / 20 = 40, and eL2 a
// little more, at 5000 / 260 or 19.2 a coin. One level-1 blaster needs about 13 seconds for eS1
// and 83 for eL2.
inline constexpr DoodadTuning kDoodadTuning[] = {
    // clang-format off
    // kind                              hit points  coins
    {DoodadType::eS1,                          800,    40},
    {DoodadType::eS2,                         1200,    60},
    {DoodadType::eS3,                         1800,    90},
    {DoodadType::eL1,                         3500,   180},
    {DoodadType::eL2,                         5000,   260},
    {DoodadType::ePlate_S_Flat,               1000,    30},
    {DoodadType::ePlate_L_Flat,               3000,   100},
    {DoodadType::eSmashedPiggyBank,            300,    10},
    {DoodadType::eSpawnSpot_Door,             9999,   150},  // a level gives each door its own hit points
    {DoodadType::eSpawnSpot_DefaultDoor,      9999,   150},

    {DoodadType::ePresent_Blaster,             800,    10},
    {DoodadType::ePresent_Glue,               1200,    10},
    {DoodadType::ePresent_Boomerang,          2000,    10},
    {DoodadType::ePresent_Shuriken,           2000,    10},
    {DoodadType::ePresent_PotOGold,           2000,    10},
    {DoodadType::ePresent_JackOBlaster,       2200,    10},
    {DoodadType::ePresent_Crossbow,           3200,    10},
    {DoodadType::ePresent_Flashlight,         3500,    10},
    {DoodadType::ePresent_UFO,                5000,    10},
    {DoodadType::ePresent_Whirlwind,          5000,    10},
    {DoodadType::ePresent_Coins,              2000,    10},
    {DoodadType::ePresent_Sparks,             1500,    10},
    {DoodadType::ePresent_Cookies,            1500,   100},
    {DoodadType::ePresent_Sweater,            2500,    10},
    // clang-format on
};

struct PresentTower {
    DoodadType present;
    TowerType tower;
};

inline constexpr PresentTower kPresentTowers[] = {
    {DoodadType::ePresent_Blaster, TowerType::Blaster},
    {DoodadType::ePresent_Glue, TowerType::Glue},
    {DoodadType::ePresent_Boomerang, TowerType::Boomerang},
    {DoodadType::ePresent_Shuriken, TowerType::Shuriken},
    {DoodadType::ePresent_PotOGold, TowerType::PotOGold},
    {DoodadType::ePresent_JackOBlaster, TowerType::JackOBlaster},
    {DoodadType::ePresent_Crossbow, TowerType::Crossbow},
    {DoodadType::ePresent_Flashlight, TowerType::Flashlight},
    {DoodadType::ePresent_UFO, TowerType::UFO},
    {DoodadType::ePresent_Whirlwind, TowerType::Whirlwind},
};

// A present that holds a pickup, named by its resource path. The view owns no text, so it must
// point at a constant.
struct PresentPickup {
    DoodadType present;
    std::string_view pickup;
};

inline constexpr PresentPickup kPresentPickups[] = {
    {DoodadType::ePresent_Coins, kCoinPickupPath},
    {DoodadType::ePresent_Sparks, kGiantSparkPickupPath},
    {DoodadType::ePresent_Cookies, kCookiePickupPath},
};

inline constexpr int kCoinsInPresent = 250;
inline constexpr int kSparksInPresent = 50;  // one battery
inline constexpr int kSparksFromSweater = 5;
// Becomes the spawn interval of Zi2Sweater. The time between crackles is set separately.
inline constexpr float kSecondsBetweenSweaterSparks = 5;
