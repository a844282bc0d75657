#pragma once

#include <functional>
#include <string_view>

#include "engine/Prelude.h"
#include "engine/widgets/Widgets.h"

/// Calls `apply` whenever the object is shown in, or the device is turned to, another orientation than last time.
void WhenTurned(SceneObject& object, std::function<void(bool portrait)> apply);

/// The half of Piece that does not depend on its component.
class PieceBase {
public:
    explicit PieceBase(SceneObject& object) : m_object(&object) {}

    SceneObject& Object() const { return *m_object; }
    RectTransform& rect() const { return m_object->GetOrAdd<RectTransform>(); }
    LayoutElement& element() const { return m_object->GetOrAdd<LayoutElement>(); }

    operator SceneObject&() const { return *m_object; }
    operator Handle<SceneObject>() const { return m_object; }

protected:
    void Place(Vec2 anchor, Vec2 offset) const;
    void PlaceInPortrait(Vec2 anchor, Vec2 offset) const;
    void Resize(Vec2 size) const;
    void Stretch(const Padding& inset) const;

private:
    SceneObject* m_object;
};

/// What the kit's functions return: the object just built, and the one component of it that game code drives.
/// It converts to either, so it serves as a parent and fills a handle. Keep it only while building.
///
/// A piece is as large as its content. In a row, column or grid it takes the next place; elsewhere it is centred.
template <class T>
class Piece : public PieceBase {
public:
    Piece(SceneObject& object, T& component) : PieceBase(object), m_component(&component) {}

    T* operator->() const { return m_component; }
    T& operator*() const { return *m_component; }
    operator Handle<T>() const { return m_component; }

    /// Pins its `anchor` point to the same point of its parent, outside any row or column.
    Piece At(Vec2 anchor, Vec2 offset = Vec2{0}) const {
        Place(anchor, offset);
        return *this;
    }
    /// After At(): another place while the device is upright.
    Piece InPortrait(Vec2 anchor, Vec2 offset = Vec2{0}) const {
        PlaceInPortrait(anchor, offset);
        return *this;
    }
    /// Covers its parent, outside any row or column.
    Piece Fill(const Padding& inset = {}) const {
        Stretch(inset);
        return *this;
    }
    /// A length of 0 is left as it is.
    Piece Size(float width, float height) const {
        Resize({width, height});
        return *this;
    }
    /// Takes the width, or the height, that its row or column has to spare.
    Piece Wide() const {
        element().flexibleWidth = 1;
        return *this;
    }
    Piece Tall() const {
        element().flexibleHeight = 1;
        return *this;
    }
    Piece Named(std::string_view name) const {
        Object().SetName(name);
        return *this;
    }
    Piece Hidden() const {
        Object().SetActive(false);
        return *this;
    }

private:
    T* m_component;
};

/// A child with a rectangle as large as its content, and a T made from `args`.
template <class T, class... Args>
Piece<T> AddPiece(SceneObject& parent, std::string_view name, Args&&... args) {
    SceneObject& object = parent.AddChild(name);
    object.Add<RectTransform>();
    object.Add<SizeFitter>();
    return {object, object.Add<T>(std::forward<Args>(args)...)};
}
