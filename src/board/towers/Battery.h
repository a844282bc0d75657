#pragma once

#include "core/data/TileCoords.h"
#include "engine/Prelude.h"

class NewHealthBar;
class TileMap;

/// Multiplies the damage of the four towers next to it, and pays for their attacks until it runs empty.
class Battery final : public Component {
public:
    static constexpr float maxPower = 15000;

    void DrainPower(float amount);
    /// In sparks.
    int GetCurrentSellValue() const;

    float power = maxPower;

    /// The bar that shows the power left.
    const Template* batteryIndicatorPrefab = nullptr;
    Handle<SceneObject> batteryIndicatorAnchor;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void KillMe();

    Handle<NewHealthBar> m_indicator;
};

/// 1, plus 2 for each battery next to the tile. Each of them loses `baseDamage`.
float Battery_GetDamageMultiplier(const TileMap& map, TileCoords tile, float baseDamage);

/// Brings the gauge of every battery up to date.
void RecalcWhichTilesAreBatteryPowered(const TileMap& map);
