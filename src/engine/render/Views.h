#pragma once

#include "engine/render/RenderQueue.h"

/// Gathers what each kind of view shows. None of it needs GL.
namespace engine {

class Camera;
class Environment;

/// The environment that holds, or null.
const Environment* CurrentEnvironment();

RenderQueue QueueScene(const Camera& camera);
RenderQueue QueueBackdrop(const Camera& camera);
RenderQueue QueueStage(const ModelStage& stage, const Rect& pixels);
DrawList ListInterface();

/// From pixels to GL's clip space.
Mat4 ScreenProjection();

}  // namespace engine
