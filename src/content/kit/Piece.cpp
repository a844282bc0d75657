/*
 * Places and sizes pieces, and applies a layout again when the orientation changes. Placing or
 * stretching a piece takes it out of its parent's layout, and fixing a length turns off the fitter
 * for that axis.
 */
#include "content/kit/Piece.h"

#include "platform/Screen.h"

namespace {

class OrientationWatcher final : public Component {
public:
    explicit OrientationWatcher(std::function<void(bool)> apply) : m_apply(std::move(apply)) {}

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        const bool portrait = platform::IsPortrait(platform::CurrentOrientation());
        // Empty at first, which differs from both true and false, so the first check applies too.
        if (std::exchange(m_wasPortrait, portrait) != portrait) m_apply(portrait);
    }

    std::function<void(bool)> m_apply;
    std::optional<bool> m_wasPortrait;
};

}  // namespace

void WhenTurned(SceneObject& object, std::function<void(bool)> apply) {
    object.Add<OrientationWatcher>(std::move(apply));
}

void PieceBase::Place(Vec2 anchor, Vec2 offset) const {
    element().ignoreLayout = true;
    rect().Place(anchor, offset);
}

void PieceBase::PlaceInPortrait(Vec2 anchor, Vec2 offset) const {
    RectTransform& own = rect();
    // The usual place is read here, once, so At() has to come first.
    WhenTurned(Object(),
               [&own, anchor, offset, usualAnchor = *own.pivot, usualOffset = *own.anchoredPosition](bool portrait) {
                   own.Place(portrait ? anchor : usualAnchor, portrait ? offset : usualOffset);
               });
}

void PieceBase::Resize(Vec2 size) const {
    auto* fitter = Object().Find<SizeFitter>();
    const Vec2 old = rect().sizeDelta;
    rect().sizeDelta = Vec2{size.x > 0 ? size.x : old.x, size.y > 0 ? size.y : old.y};
    // Left on, the fitter would set the content's size again. Size(0, 64) fixes the height alone.
    if (fitter && size.x > 0) fitter->fitWidth = false;
    if (fitter && size.y > 0) fitter->fitHeight = false;
}

void PieceBase::Stretch(const Padding& inset) const {
    element().ignoreLayout = true;
    rect().Stretch(inset);
    if (auto* fitter = Object().Find<SizeFitter>()) fitter->fitWidth = fitter->fitHeight = false;
}
