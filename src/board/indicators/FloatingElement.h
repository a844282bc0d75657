#pragma once

#include "engine/Prelude.h"

/// An element of the game's canvas that stays over a point of the world.
class FloatingElement : public Component {
public:
    /// A hidden T from `prefab` on the game's canvas, over `attachPoint`. Whoever asks for it also destroys it.
    template <class T>
    static T& Create(const Template& prefab, SceneObject* attachPoint = nullptr) {
        T& element = CreateHidden(prefab).template Get<T>();
        element.SetAttachPoint(attachPoint);
        return element;
    }
    /// Destroys the element's object, if there is an element.
    static void Discard(FloatingElement* element);

    void SetAttachPoint(SceneObject* attachPoint);
    /// Does nothing without an attach point.
    void UpdatePosition();
    void Enable(bool show);

protected:
    bool IsAttached() const { return m_attachPoint; }

private:
    static SceneObject& CreateHidden(const Template& prefab);

    Handle<SceneObject> m_attachPoint;
};
