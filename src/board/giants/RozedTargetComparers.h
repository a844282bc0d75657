#pragma once

// Orders of roruze for the giants, the best prey first.

class Zi2Rozed;

/// Strong roruze close to the jar.
struct UFORozedTargetComparer {
    bool operator()(const Zi2Rozed* a, const Zi2Rozed* b) const;
};

/// Roruze close to the jar that no whirlwind holds.
struct WhirlwindRozedTargetComparer {
    bool operator()(const Zi2Rozed* a, const Zi2Rozed* b) const;
};
