/*
 * Adds the lights, the sky, and empty holders for the clouds and the oceans, and gives the game a
 * function that colors and fills them for a tileset. Three suns shine in the same direction on
 * different layers, so that the terrain, the road and everything else can have light of their own
 * color.
 */
#include "content/game/GameScenery.h"

#include "content/art/RoomArt.h"
#include "content/art/Scenery.h"
#include "content/art/TerrainArt.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "level/Zi2GameManager.h"

namespace {

constexpr uint32_t kTerrainMask = 1U << kTerrainLayer;
constexpr uint32_t kRoadMask = 1U << kRoadLayer;

Light& AddSun(SceneObject& lights, std::string_view name, uint32_t layers) {
    SceneObject& sun = lights.AddChild(name);
    sun.SetLocalRotation(SunRotation());
    auto& light = sun.Add<Light>();
    light.cullingMask = layers;
    return light;
}

}  // namespace

void BuildGameScenery(const GameScene& scene) {
    SceneObject& lights = scene.root.AddChild("Normal Lights");
    auto& environment = lights.Add<Environment>();
    // The three masks split the layers among the suns without overlap, so no object is lit twice.
    // A new sun for one more layer has to be taken out of this mask too.
    Light& general = AddSun(lights, "General Light", ~(kTerrainMask | kRoadMask));
    Light& terrain = AddSun(lights, "Terrain Light", kTerrainMask);
    Light& road = AddSun(lights, "Road Light", kRoadMask);

    GameCommonManager& gcm = scene.game.gcm;
    gcm.m_normalLights = lights;
    gcm.m_cloudBG = scene.root.AddChild("Cloud Background");
    gcm.m_ocean_world4 = scene.root.AddChild("Ocean");
    // Belongs to the tiles and not to the scene's root, so it goes wherever the board goes.
    gcm.m_ocean_world4_ar = scene.game.board.gameTilesGroup->AddChild("Table Ocean");

    scene.game.lighting.m_roadDirectionalLight = road;
    // The function is kept and called after this builder has returned. What it captures are
    // references to objects in the scene, not local values.
    scene.game.lighting.ApplyWorldLook = [&](Zi2Tileset tileset) {
        const WorldLook look = LookOf(tileset);
        environment.sky = look.sky;
        environment.ambientLight = look.ambient;
        general.color = look.generalLight;
        terrain.color = look.terrainLight;
        road.color = look.roadLight;

        gcm.m_cloudBG->AddChild("Clouds", [&](SceneObject& clouds) { BuildClouds(clouds, tileset); });
        // The other worlds leave both ocean holders empty.
        if (tileset != Zi2Tileset::eWorld4) return;
        gcm.m_ocean_world4->AddChild("Water", BuildOcean);
        gcm.m_ocean_world4_ar->AddChild("Water", BuildTableOcean);
    };
}
