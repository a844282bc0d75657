#pragma once

#include <array>

#include "content/art/Scenery.h"
#include "engine/shapes/Shape.h"

/// What an island is made of below its edge.
struct CliffArt {
    Color lip;                    // the rounded edge of the turf
    float drip = 0.1f;            // how far the turf hangs down in places, in tiles
    std::array<Color, 4> strata;  // from the top down
    float roughness = 1;
    bool standsInSea = false;
    Color face;  // what the cliff reads as from afar
};

enum class Weather { None, Leaves, Fireflies, Snow, Petals };

struct SkyArt {
    Sky gradient;
    Color cloud = kWhite;
    Weather weather = Weather::None;
    bool isNight = false;
    Color ambient{0.64f, 0.66f, 0.72f};
    Color sun{0.46f, 0.43f, 0.35f};
    float roadLightIntensity = 1;  // what the level sets in this world
};

/// The description of one world. Its shapes have y up and are measured in tiles.
struct WorldArt {
    Color ground;
    CliffArt cliff;
    Color road;
    SkyArt sky;

    Shape (*speck)(int variant);     // lies flat on some tiles
    Shape (*fringe)(int variant);    // stands on the island's edge, with the drop towards -z
    Shape (*roadMark)(int variant);  // lies flat on a road that runs along x, four to a tile
    Shape (*barren)();               // the ground on which nothing can be built
    std::array<Shape (*)(), 3> small;
    std::array<Shape (*)(), 2> large;
};

const WorldArt& ArtOf(Zi2Tileset tileset);

extern const WorldArt kMeadow;
extern const WorldArt kDesertCanyon;
extern const WorldArt kAutumnForest;
extern const WorldArt kOceanIsland;
extern const WorldArt kHarvestNight;
extern const WorldArt kWinterHoliday;
extern const WorldArt kSweetheartGarden;
extern const WorldArt kCloverHills;

/// A shape in tiles with y up, as a mesh for the board.
Mesh OnBoard(const Shape& shape);
/// A world's mesh, built once. `part` and `variant` tell it from the world's other meshes.
MeshPtr WorldMesh(Zi2Tileset tileset, std::string_view part, int variant, const std::function<Mesh()>& build);
