#pragma once

#include "core/sound/SoundClip.h"
#include "engine/Prelude.h"

/// What one kind of power tower adds to the period that its brain starts.
class PowerTower : public Component {
public:
    SoundClip activationSound;

protected:
    /// The puff that goes up from the tower.
    void Poof() const;
    /// Makes the period's giant, `height` above the tower.
    void Summon(const Template& giantPrefab, float height) const;

private:
    void OnCreate() final;
    virtual void OnActivate() = 0;
};

/// Summons the giant spider.
class SpiderTower final : public PowerTower {
public:
    const Template* SpiderPrefab = nullptr;

private:
    void OnActivate() override;
};

/// Pours oil on the roads.
class OilTower final : public PowerTower {
private:
    void OnActivate() override;
};
