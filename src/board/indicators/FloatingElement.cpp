/*
 * Keeps an element of the canvas over a point of the world. The point is projected again at each
 * UpdatePosition, so subclasses call it in their late update.
 */
#include "board/indicators/FloatingElement.h"

#include "board/Board.h"
#include "engine/widgets/RectTransform.h"

SceneObject& FloatingElement::CreateHidden(const Template& prefab) {
    return prefab.Instantiate(*Board::Instance().view.m_gameUICanvas,
                              [](SceneObject& element) { element.SetActive(false); });
}

void FloatingElement::Discard(FloatingElement* element) {
    if (element) element->Object().Destroy();
}

void FloatingElement::SetAttachPoint(SceneObject* attachPoint) {
    m_attachPoint = attachPoint;
    // Placed at once, not at the next late update.
    UpdatePosition();
}

void FloatingElement::UpdatePosition() {
    // Without a point the element stays where it was last.
    if (!m_attachPoint) return;
    Get<RectTransform>().anchoredPosition = Board::Instance().view.CanvasPoint(m_attachPoint->Position());
}

void FloatingElement::Enable(bool show) {
    Object().SetActive(show);
}
