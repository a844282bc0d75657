/*
 * Finds a tileset's art by its index and turns shapes into board meshes, shared under a key of
 * tileset, part and variant.
 */
#include "content/art/worlds/WorldArt.h"

#include <fmt/format.h>

#include "board/TileMap.h"

const WorldArt& ArtOf(Zi2Tileset tileset) {
    // The order must match the values of `Zi2Tileset`; `at` throws for an index past the end.
    constexpr std::array kWorlds{&kMeadow,       &kDesertCanyon,  &kAutumnForest,     &kOceanIsland,
                                 &kHarvestNight, &kWinterHoliday, &kSweetheartGarden, &kCloverHills};
    return *kWorlds.at(ToInt(tileset));
}

Mesh OnBoard(const Shape& shape) {
    return shape.Scaled(kGameTileWH).Standing();
}

MeshPtr WorldMesh(Zi2Tileset tileset, std::string_view part, int variant, const std::function<Mesh()>& build) {
    return SharedMesh(fmt::format("{}/{}{}", NameOf(tileset), part, variant), build);
}
