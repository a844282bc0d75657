#pragma once

// Orders of roruze for the giants. Each Compare is -1 when the first is the better prey, 1 when the second is, else 0.

class Zi2Rozed;

/// Strong roruze close to the jar.
struct UFORozedTargetComparer {
    static int Compare(const Zi2Rozed& a, const Zi2Rozed& b);
};

/// Roruze close to the jar that no whirlwind holds.
struct WhirlwindRozedTargetComparer {
    static int Compare(const Zi2Rozed& a, const Zi2Rozed& b);
};
