#pragma once

#include "engine/Prelude.h"

enum class Effect {
    // Bursts, sized for an object of scale 1.
    WhitePoof,
    PinkPoof,
    LargePinkPoof,
    PunchPoof,
    Explosion,
    FireExplosion,
    Rubble,    ///< an obstacle breaks
    Confetti,  ///< a present opens
    CookieBurst,
    MuzzleFlash,
    Splat,  ///< a hit of any shot without a splat of its own
    GlueSplat,
    BlasterSplat,
    GoldSplat,
    PoweredSplat,
    Collect,  ///< a pickup is taken

    // Bursts of radius 1, to be scaled to a tower's range.
    Pulse,
    HeartExplosion,

    // These last as long as their object is shown.
    Slowed,
    UfoDrain,
    BeamSparks,
    PickupGlow,
    ReadySparkle,
    FuseSpark,
};

/// Gives an object the effect's look, which plays each time that the object is shown. Returns the seconds that a
/// burst takes: removing the object after them is up to its template. `tint` colours `Collect` and `PickupGlow`.
float BuildEffect(SceneObject& root, Effect effect, Color tint = kWhite);
