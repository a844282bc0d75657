#pragma once

#include "engine/Prelude.h"

/// A sweater that rubs itself until it drops a spark pickup, again and again.
class Zi2Sweater final : public Component {
public:
    const Template* m_sparkToastPrefab = nullptr;
    float m_spawnInterval = 5;  // seconds

private:
    void OnCreate() override { m_timeRemainingUntilSpawn = m_spawnInterval; }
    void OnUpdate() override;

    float m_timeRemainingUntilSpawn = 0;
};

/// Gives off a spark from time to time, only for show.
class Sweater final : public Component {
public:
    float secondsBetweenRubs = 1;

private:
    void OnCreate() override { secondsUntilNextRub = secondsBetweenRubs; }
    void OnUpdate() override;

    float secondsUntilNextRub = 0;
};
