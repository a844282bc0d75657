#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace engine {

/// A function that assembles an object, registered under a resource path. Hold it as `const Template*`.
class Template {
public:
    Template(std::string_view path, Builder build);

    /// The last element of its path, which its instances are named after.
    const std::string& Name() const { return m_name; }

    /// An instance that is in no scene and never runs, to read the template's values from.
    const SceneObject& Sample() const;
    template <class T>
    const T* Peek() const {
        return Sample().Find<T>();
    }

    /// A new instance under `parent`. `adjust` can change it before any of its components is created.
    SceneObject& Instantiate(SceneObject& parent, const Builder& adjust = {}) const;

private:
    std::string m_name;
    Builder m_build;
    mutable std::unique_ptr<SceneObject> m_sample;
};

void RegisterTemplate(std::string_view path, Builder build);

/// Null, and logged, when nothing is registered under `path`.
const Template* LoadTemplate(std::string_view path);

}  // namespace engine
