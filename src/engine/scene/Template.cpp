/*
 * Turns a builder function into a resource that can build one sample on first request and any
 * number of instances under a parent.
 */
#include "engine/scene/Template.h"

#include "engine/Resources.h"

namespace engine {

// Without a slash, rfind gives npos and adding 1 wraps to 0, so the whole path becomes the name.
Template::Template(std::string_view path, Builder build)
    : m_name(path.substr(path.rfind('/') + 1)), m_build(std::move(build)) {}

const SceneObject& Template::Sample() const {
    if (!m_sample) {
        m_sample = std::make_unique<SceneObject>(m_name);
        m_build(*m_sample);
    }
    return *m_sample;
}

SceneObject& Template::Instantiate(SceneObject& parent, const Builder& adjust) const {
    return parent.AddChild(m_name, [&](SceneObject& object) {
        object.SetLayer(0);
        m_build(object);
        // Runs after the build, so that its changes win over the template's values.
        if (adjust) adjust(object);
    });
}

void RegisterTemplate(std::string_view path, Builder build) {
    // The loader owns a copy of the path, since the view's text may be gone when it runs.
    Resources::Register<Template>(
        path, [name = std::string(path), build = std::move(build)] { return Template(name, build); });
}

const Template* LoadTemplate(std::string_view path) {
    return Resources::Load<Template>(path);
}

}  // namespace engine
