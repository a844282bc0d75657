#pragma once

#include "engine/Prelude.h"

// The level shows and hides parts of the interface that a scene is free to leave out.

inline void SetShown(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

inline bool IsShown(const SceneObject* object) {
    return object && object->IsActive();
}

/// A control that stands once in each layout of the interface.
struct InBothLayouts {
    Handle<SceneObject> landscape;
    Handle<SceneObject> portrait;

    void SetShown(bool shown) const {
        ::SetShown(landscape, shown);
        ::SetShown(portrait, shown);
    }
};
