#pragma once

#include "engine/render/ModelStage.h"
#include "engine/widgets/Graphic.h"

namespace engine {

/// Shows the 3D models of a stage in its rectangle. They cannot be tinted, and fade only all at once.
class ModelView final : public Graphic {
public:
    Handle<ModelStage> stage;

    void Draw(DrawList& list, const Placement& placement) const override;
};

}  // namespace engine
