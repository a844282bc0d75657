/*
 * Lets a battery raise its neighbours' damage and pay for it with its own power.
 * Battery_GetDamageMultiplier looks at the four sides of a tile, drains each battery it finds and
 * returns the factor, while DrainPower moves the gauge and ends an empty battery. A base damage of
 * 0 turns the same walk into a query or a gauge refresh.
 */
#include "board/towers/Battery.h"

#include "board/Board.h"
#include "board/effects/BoardEffects.h"
#include "board/indicators/NewHealthBar.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"
#include "core/balance/TowerData.h"

namespace {
constexpr float kMultiplierPerBattery = 2;
constexpr float kResaleShare = 0.8f;
constexpr float kPoofHeight = 0.1f;
}  // namespace

void Battery::OnCreate() {
    m_indicator = FloatingElement::Create<NewHealthBar>(*batteryIndicatorPrefab, batteryIndicatorAnchor);
    m_indicator->Show(true);
}

void Battery::OnStart() {
    RecalcWhichTilesAreBatteryPowered(Board::Instance().theMap);
}

void Battery::OnDestroy() {
    FloatingElement::Discard(m_indicator);
}

void Battery::DrainPower(float amount) {
    power -= amount;
    m_indicator->SetPercent(power / maxPower);
    if (power <= 0) KillMe();
}

int Battery::GetCurrentSellValue() const {
    // Follows the power left and cuts the fraction: half power at a cost of 12 gives 0.5 * 12 *
    // 0.8 = 4.8, so 4 sparks.
    return static_cast<int>(power / maxPower * static_cast<float>(TowerData::towerCosts[TowerType::Battery]) *
                            kResaleShare);
}

void Battery::KillMe() {
    auto& tile = Object().Parent()->Get<Zi2GameTile>();
    // The slot has to be empty before the recalculation. That drains 0 from each battery it finds,
    // and one with no power left would come back into KillMe without end.
    tile.myTowerObj = nullptr;
    tile.myTower = nullptr;
    RecalcWhichTilesAreBatteryPowered(Board::Instance().theMap);
    PlacePoof(*Get<TowerBrain>().poofPrefab, Object().Position(), Object().LocalScale(), kPoofHeight);
    Object().Destroy();
}

float Battery_GetDamageMultiplier(const TileMap& map, TileCoords tile, float baseDamage) {
    float multiplier = 1;
    for (Direction side : kDirections) {
        const Zi2GameTile* neighbour = map.GetGameTileNull(tile.Step(side));
        Battery* battery = neighbour && neighbour->myTowerObj ? neighbour->myTowerObj->Find<Battery>() : nullptr;
        if (!battery) continue;
        battery->DrainPower(baseDamage);
        // Batteries add up, so two give 1 + 2 + 2 = 5, and one that runs out on this attack still
        // counts for it.
        multiplier += kMultiplierPerBattery;
    }
    return multiplier;
}

void RecalcWhichTilesAreBatteryPowered(const TileMap& map) {
    for (const Zi2GameTile* tile : map) Battery_GetDamageMultiplier(map, tile->GetMyTileCoords(), 0);
}
