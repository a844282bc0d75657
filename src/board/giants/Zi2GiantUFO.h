#pragma once

#include "board/giants/HuntingGiant.h"

namespace engine {
class Animator;
}

/// Hunts the strongest rozed near the jar, and drains all that come under it.
class Zi2GiantUFO final : public HuntingGiant {
public:
    Handle<Animator> myUFOAnimatorController;
    const Template* m_poofInPrefab = nullptr;
    const Template* m_poofOutPrefab = nullptr;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Touch(Zi2Rozed& rozed) override;
};
