/*
 * Numbers the sounds, and the order carries meaning: IsLoop takes everything from FlashlightLoop
 * onwards for a loop, and ClipOf builds a clip's cache path from the number. A new sound that
 * plays once therefore goes before the loops.
 */
#pragma once

/// Every sound of the game. `ClipOf` (Sounds.h) gives its clip.
enum class Sound {
    // Interface
    ButtonClick,
    BackButtonClick,
    TilePress,
    TileRelease,
    UpgradeBought,
    StarEarned,
    LevelWon,
    LevelLost,

    // Goals
    CriteriaIncremented,
    CriteriaPenultimateIncremented,
    CriteriaDecremented,
    CriteriaCompleted,
    CriteriaFailed,

    // Roruze
    RozedSpawn,
    RozedPoofOut,
    BattleCry1,
    BattleCry2,
    BattleCry3,
    BossBattleCry,
    Death1,
    Death2,
    Death3,
    BossDeath,
    SillyDeath1,
    SillyDeath2,
    CookieStolen,

    // Towers
    WhitePoof,
    GlueFire,
    BlasterFire,
    BoomerangFire,
    ShurikenFire,
    CrossbowFire,
    PotOGoldFire,
    JackOBlasterFire,
    PunchingGloveFire,
    PowerActivated,
    UfoPoofOut,

    // Hits
    SoftImpact,
    HardImpact,
    Punch1,
    Punch2,
    Punch3,
    Splat,
    Explosion,
    HeartExplosion,
    DoorExplosion,

    // Rewards
    CoinPickup,
    SparkPickup,
    CookiePickup,
    CurrencyPickup,

    // Loops
    FlashlightLoop,
    WhirlwindLoop,
    TornadoLoop,
    UfoLoop,
    SpiderLoop,

    // Equals the number of sounds as long as it stays last. It has no recipe, and IsLoop would
    // call it a loop.
    Count
};
