#pragma once

#include <string_view>

#include "engine/Prelude.h"

/// The bars, signs and rings that float over roruze, obstacles and towers.
void RegisterIndicatorTemplates();

/// Adds the bar that slides in at the top of `parent` for the length of a power period.
SceneObject& AddPowerTimer(SceneObject& parent);

inline constexpr std::string_view kHealthBarPath = "Indicators/HealthBar";
inline constexpr std::string_view kBatteryGaugePath = "Indicators/BatteryGauge";
inline constexpr std::string_view kUpgradeIndicatorPath = "Indicators/Upgrade";
inline constexpr std::string_view kBatteryPoweredIndicatorPath = "Indicators/BatteryPowered";
inline constexpr std::string_view kRechargeIndicatorPath = "Indicators/Recharge";
inline constexpr std::string_view kBombChargeIndicatorPath = "Indicators/BombCharge";
