#pragma once

#include <string>

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"

namespace engine {
class SpriteRenderer;
}

/// Tiles and roads, for every tileset.
void RegisterTileTemplates();
/// Obstacles, presents, plates, doors, the jar and the sweater.
void RegisterDoodadTemplates();
/// Pickups, their effects and the floater.
void RegisterPickupTemplates();

/// The resource path of a kind that looks the same in every world.
std::string DoodadPath(DoodadType type);
/// That of a pickup's glow and of the burst in which it goes, by the name of what it holds.
std::string PickupGlowPath(std::string_view contents);
std::string PickupBurstPath(std::string_view contents);

/// A picture that always faces the camera and is drawn over the board, such as a door's wave sign; at `position` in
/// its parent, in board units.
SpriteRenderer& BillboardSign(SceneObject& parent, std::string_view name, std::string_view icon, float size,
                              Vec3 position);

inline constexpr std::string_view kDoorRoadPath = "Zi2_AllRoads/DoorPath";
inline constexpr std::string_view kNoSmokingPath = "Doodads/NoSmoking";
inline constexpr std::string_view kFloaterPath = "Pickups/Floater";
inline constexpr std::string_view kSweaterSparkPath = "Pickups/SweaterSpark";
inline constexpr std::string_view kCoinPickupPath = "Pickups/Coins";
inline constexpr std::string_view kSparkPickupPath = "Pickups/Spark";
inline constexpr std::string_view kGiantSparkPickupPath = "Pickups/GiantSpark";
inline constexpr std::string_view kCookiePickupPath = "Pickups/Cookies";
inline constexpr std::string_view kWorldCurrencyPickupPath = "Pickups/WorldCurrency";
