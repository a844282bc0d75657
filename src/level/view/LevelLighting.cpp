/*
 * Applying a tileset runs the scene's look callback first and sets the road light's intensity
 * afterwards, so the value chosen here replaces any that the callback gave that light.
 */
#include "level/view/LevelLighting.h"

#include "engine/render/Light.h"

namespace {

float RoadLightIntensity(Zi2Tileset tileset) {
    switch (tileset) {
        case Zi2Tileset::eWorld4:
        case Zi2Tileset::eWorld5: return 1.3f;
        case Zi2Tileset::eWorld6:
        case Zi2Tileset::eWorld7: return 0.75f;
        default: return 1;
    }
}

}  // namespace

void LevelLighting::Apply(Zi2Tileset tileset) const {
    ApplyWorldLook(tileset);
    m_roadDirectionalLight->intensity = RoadLightIntensity(tileset);
}
