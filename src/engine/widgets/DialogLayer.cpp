#include "engine/widgets/DialogLayer.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {

void DialogLayer::OnDisable() {
    SetCovered(false);
    Restack(this);
}

void DialogLayer::Restack(const DialogLayer* leaving) {
    // From the top of the stack down, all but the first dialog are covered.
    const std::vector<Canvas*> shown = Canvas::Shown();
    bool isBelowADialog = false;
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        auto* layer = (*canvas)->Find<DialogLayer>();
        if (!layer || layer == leaving) continue;
        layer->SetCovered(isBelowADialog);
        isBelowADialog = true;
    }
}

void DialogLayer::SetCovered(bool covered) {
    if (m_isCovered == covered) return;
    m_isCovered = covered;
    auto& group = Get<CanvasGroup>();
    group.alpha = covered ? 0.f : 1.f;
    group.takesTaps = !covered;
}

void HiddenUnderDialogs::OnLateUpdate() {
    const Canvas* own = Object().FindInParents<Canvas>();
    const std::vector<Canvas*> shown = Canvas::Shown();
    const auto above = std::ranges::find(shown, own);
    SetHidden(above != shown.end() &&
              std::any_of(above + 1, shown.end(), [](const Canvas* canvas) { return canvas->Find<DialogLayer>(); }));
}

void HiddenUnderDialogs::SetHidden(bool hidden) {
    if (m_isHidden == hidden) return;
    m_isHidden = hidden;
    auto& group = Get<CanvasGroup>();
    group.alpha = hidden ? 0.f : 1.f;
    group.takesTaps = !hidden;
}

}  // namespace engine
