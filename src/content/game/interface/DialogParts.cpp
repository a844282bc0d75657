/*
 * Small building blocks that the dialogs inside the game scene share: a hidden root, a row of
 * buttons below a panel, and a pointing hand.
 */
#include "content/game/interface/DialogParts.h"

namespace {

constexpr float kButtonGap = 10;
constexpr Vec2 kMarginWithButtons{10, 92};
constexpr Vec2 kFingertip{0.41f, 0.95f};

}  // namespace

SceneObject& AddHiddenDialog(SceneObject& parent, std::string_view name) {
    SceneObject& root = parent.AddChild(name);
    root.SetActive(false);
    return root;
}

Piece<LinearLayout> ButtonsBelow(SceneObject& panel) {
    const auto frame = FrameOf(panel);
    frame.Object().Get<SizeFitter>().marginInParent = kMarginWithButtons;
    const auto row = Row(frame, kButtonGap).Named("Buttons").At(Anchor::Bottom, {0, -kButtonGap});
    // With its top edge as the pivot, the row hangs 10 below the frame and grows downward,
    // whatever its height.
    row.rect().pivot = Anchor::Top;
    return row;
}

Piece<Image> PointingHand(SceneObject& parent, float size) {
    const auto hand = Icon(parent, "hand", size).Named("Hand").At(Anchor::Center);
    // The pivot is a fraction of the picture, so the fingertip stays on the target at any size or
    // angle.
    hand.rect().pivot = kFingertip;
    return hand;
}
