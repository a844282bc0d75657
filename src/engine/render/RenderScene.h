#pragma once

#include <vector>

namespace engine {

class Camera;
class Drawable;
class Environment;
class Light;

/// Everything enabled that takes part in drawing, in the order of enabling. Reach it through `Shared<RenderScene>()`.
class RenderScene {
public:
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
    std::vector<Environment*> environments;

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    const std::vector<Drawable*>& Drawables();

private:
    void CloseGaps();

    std::vector<Drawable*> m_drawables;  // removal leaves a null, so that it takes constant time and keeps the order
    std::size_t m_gaps = 0;
};

}  // namespace engine
