#pragma once

// What roruze and towers are worth against each other.
//
// A normal rozed of wave w has 96 w hit points and pays 12 coins, and one comes every 0.9 seconds, 0.4 behind the
// last. Holding a stream of them takes about 100 w damage a second. A coin buys 0.6 of that in a new tower and a
// little more in an upgrade, so a level's kills alone nearly keep up, and its obstacles pay for the rest.
// A tile is 0.25 wide, and a range reaches 0.125 further than it says, to the edge of its target.

#include <array>

#include "core/data/Vocabulary.h"

struct RozedTuning {
    RozedType type;
    float hpMultiplier;
    float speedMultiplier;
    float cashMultiplier;
    int bedPoints;
    float radius;  // of its body, for hits
};

inline constexpr RozedTuning kRozedTuning[] = {
    // clang-format off
    // kind                   hit points  speed  cash  cookies  radius
    {RozedType::eNormal1,           1,    1,      1,      1,    0.09f},
    {RozedType::eNormal2,           1,    1,      1,      1,    0.09f},
    {RozedType::eNormal3,           1,    1,      1,      1,    0.09f},
    {RozedType::eSlow,              1.6f, 0.65f,  1.5f,   1,    0.10f},
    {RozedType::eFast,              0.6f, 1.6f,   1,      1,    0.09f},
    {RozedType::eBossNormal1,       5,    0.8f,   5,      3,    0.12f},
    {RozedType::eBossNormal2,       5,    0.8f,   5,      3,    0.12f},
    {RozedType::eBossNormal3,       5,    0.8f,   5,      3,    0.12f},
    {RozedType::eBossSlow,          8,    0.55f,  7,      3,    0.13f},
    {RozedType::eBossFast,          3,    1.3f,   5,      3,    0.11f},
    {RozedType::eMegaboss,         12,    0.55f, 12,      5,    0.15f},
    // clang-format on
};

inline constexpr int kNumTowerLevels = 3;
inline constexpr float kSaleShare = 0.8f;  // of all that was paid for a tower

/// One level of a tower that attacks by itself.
struct WeaponTuning {
    int price;  // of the upgrade to this level; level 1 costs what TowerData says
    float range;
    float cooldown;  // seconds
    float damage;    // of a hit; for the flashlight, per second at full strength
    float special;   // what the table says for that kind
};

struct ArmedTowerTuning {
    TowerType type;
    std::array<WeaponTuning, kNumTowerLevels> levels;
};

// The glue bottle and the punching glove have no permanent upgrades, so they fade to a quarter of their damage in the
// course of a world. The glove starts twice as strong to make up for it.
inline constexpr ArmedTowerTuning kArmedTowerTuning[] = {
    // clang-format off
    //                             price  range  cooldown  damage  special
    {TowerType::Blaster,       {{{     0, 0.45f,  0.40f,     24,    0},
                                 {   100, 0.50f,  0.34f,     44,    0},
                                 {   160, 0.55f,  0.27f,     68,    0}}}},
    {TowerType::Glue,          {{{     0, 0.45f,  0.85f,     10,    3},      // seconds of slow
                                 {   150, 0.50f,  0.70f,     20,    4.5f},
                                 {   220, 0.55f,  0.55f,     36,    6.5f}}}},
    {TowerType::Boomerang,     {{{     0, 0.52f,  1.10f,     75,    2},      // further hits
                                 {   280, 0.57f,  1.05f,    115,    3},
                                 {   440, 0.62f,  1.00f,    165,    4}}}},
    {TowerType::Shuriken,      {{{     0, 0.55f,  0.80f,    115,    0},
                                 {   280, 0.60f,  0.73f,    225,    0},
                                 {   440, 0.65f,  0.66f,    385,    0}}}},
    {TowerType::Flashlight,    {{{     0, 0.50f,  0,       1250,    1.8f},   // seconds to full strength
                                 {   520, 0.55f,  0,       2500,    1.7f},
                                 {   800, 0.60f,  0,       4400,    1.6f}}}},
    {TowerType::Crossbow,      {{{     0, 0.85f,  1.80f,    330,  140},      // splash, also on the target itself
                                 {   480, 0.95f,  1.70f,    650,  280},
                                 {   760, 1.05f,  1.60f,   1160,  500}}}},
    {TowerType::PotOGold,      {{{     0, 0.32f,  1.00f,     80,    0},
                                 {   280, 0.36f,  0.85f,    140,    0},
                                 {   440, 0.40f,  0.70f,    220,    0}}}},
    {TowerType::JackOBlaster,  {{{     0, 0.45f,  1.20f,    150,    0.42f},  // width of the blast
                                 {   300, 0.50f,  1.10f,    275,    0.48f},
                                 {   470, 0.55f,  1.00f,    470,    0.54f}}}},
    {TowerType::PunchingGlove, {{{     0, 0.25f,  0.90f,    280,    0},
                                 {   220, 0.27f,  0.80f,    530,    0},
                                 {   350, 0.30f,  0.70f,    880,    0}}}},
    // clang-format on
};

inline constexpr float kCrossbowSplashRange = 0.34f;

struct PiggyBankTuning {
    int price;
    int maxCoins;
    float interestPerWave;
};

inline constexpr std::array<PiggyBankTuning, kNumTowerLevels> kPiggyBankTuning{{
    {0, 800, 0.12f},
    {200, 1600, 0.14f},
    {300, 3200, 0.16f},
}};

struct PowerTowerTuning {
    TowerType type;
    float activeSeconds;
    float rechargeSeconds;
};

inline constexpr PowerTowerTuning kPowerTowerTuning[] = {
    // clang-format off
    // kind                 active  recharge
    {TowerType::UFO,           14,     30},
    {TowerType::Spider,        12,     25},
    {TowerType::Whirlwind,      7,     30},
    {TowerType::Oil,           15,     25},
    // clang-format on
};

inline constexpr float kHeartBombRange = 0.55f;
inline constexpr float kHeartBombDamage = 5000;
inline constexpr float kHeartBombSlowSeconds = 6;
inline constexpr float kHeartBombFuseSeconds = 3;
