#include "engine/widgets/DialogLayer.h"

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

}  // namespace engine
