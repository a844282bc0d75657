#pragma once

#include "board/giants/HuntingGiant.h"
#include "board/roruze/Zi2Rozed.h"

namespace engine {
class Animator;
}

/// Drains every rozed that comes under it, whether or not it steers.
template <class Kind>
class UFODrain : public Kind {
private:
    void Touch(Zi2Rozed& rozed) final { rozed.damage.ApplyUFODamage(); }
};

/// A UFO that does not steer.
class GiantUFO final : public UFODrain<Giant> {};

/// Hunts the strongest rozed near the jar.
class Zi2GiantUFO final : public UFODrain<HuntingGiant> {
public:
    Handle<Animator> myUFOAnimatorController;
    const Template* m_poofInPrefab = nullptr;
    const Template* m_poofOutPrefab = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
};
