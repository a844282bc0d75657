#pragma once

#include <string>
#include <string_view>

#include "core/data/Vocabulary.h"

/// Roruze, towers, shots, giants, and their effects and indicators.
void RegisterCombatTemplates();

void RegisterRozedTemplates();
void RegisterTowerTemplates();
void RegisterProjectileTemplates();
void RegisterGiantTemplates();

/// The shot or blast of a tower.
std::string ProjectilePath(TowerType type, int level);

inline constexpr std::string_view kRozedTapTargetPath = "Roruze/TapTarget";
inline constexpr std::string_view kRozedMarkerPath = "Roruze/TargetMarker";
inline constexpr std::string_view kRozedWhirlPath = "Roruze/Whirl";
inline constexpr std::string_view kRozedHookPath = "Roruze/Hook";
inline constexpr std::string_view kGiantUfoPath = "Giants/UFO";
inline constexpr std::string_view kGiantSpiderPath = "Giants/Spider";
inline constexpr std::string_view kTornadoPath = "Giants/Tornado";
