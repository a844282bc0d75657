/*
 * Lists enabled environments in the order of enabling, so the latest is at the back.
 */
#include "engine/render/Environment.h"

#include "engine/Shared.h"
#include "engine/render/RenderScene.h"

namespace engine {

void Environment::OnEnable() {
    Shared<RenderScene>().environments.push_back(this);
}

void Environment::OnDisable() {
    std::erase(Shared<RenderScene>().environments, this);
}

}  // namespace engine
