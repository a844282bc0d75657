/*
 * Keeps a drawable in the shared render scene while it is enabled, unless a `ModelStage` above it
 * does the submitting.
 */
#include "engine/render/Drawable.h"

#include "engine/Shared.h"
#include "engine/render/ModelStage.h"
#include "engine/render/RenderScene.h"

namespace engine {

void Drawable::OnEnable() {
    if (!Object().FindInParents<ModelStage>()) Shared<RenderScene>().Add(*this);
}

void Drawable::OnDisable() {
    Shared<RenderScene>().Remove(*this);
}

}  // namespace engine
