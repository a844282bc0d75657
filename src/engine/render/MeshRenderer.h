#pragma once

#include <string>

#include "engine/render/Drawable.h"
#include "engine/render/Mesh.h"

namespace engine {

enum class Blend {
    Opaque,       // while the tint's alpha is below 1, blended as one surface: the near faces hide the far ones
    Transparent,  // by the alpha of vertices and tint; lit on the processor, so keep such meshes small
};

/// Draws a mesh. All opaque copies of one mesh cost one draw call, whatever their tints.
class MeshRenderer final : public Drawable {
public:
    MeshPtr mesh;
    Color tint = kWhite;
    Color flash = kClear;  // laid over the lit colours, as strongly as its alpha says
    Blend blend = Blend::Opaque;
    bool lit = true;
    bool outlined = false;  // only while it is opaque; outlined meshes that touch share one line
    int sortingOrder = 0;   // among blended things; within one order the farthest is drawn first

    void Submit(RenderQueue& queue) override;
};

/// Adds a child that draws `mesh`.
MeshRenderer& AddModel(SceneObject& parent, const std::string& name, MeshPtr mesh);

}  // namespace engine
