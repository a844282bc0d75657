/*
 * Queues a stage of 3D models for drawing in the widget's box of screen pixels.
 */
#include "engine/widgets/ModelView.h"

#include "engine/widgets/Placement.h"

namespace engine {

void ModelView::Draw(DrawList& list, const Placement& placement) const {
    if (!stage || color.a <= 0 || placement.inWorldSpace) return;
    list.AddStage(*stage, placement.ScreenRect());
}

}  // namespace engine
