#include "engine/widgets/DialogLayer.h"

#include <algorithm>

#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"

namespace engine {
namespace {

/// Hides the canvas group of `owner` whole and keeps taps from it, or shows it again. `isHidden` is what was last set.
void SetHidden(const Component& owner, bool& isHidden, bool hidden) {
    if (isHidden == hidden) return;
    isHidden = hidden;
    auto& group = owner.Get<CanvasGroup>();
    group.alpha = hidden ? 0.f : 1.f;
    group.takesTaps = !hidden;
}

}  // namespace

void DialogLayer::OnDisable() {
    SetHidden(*this, m_isCovered, false);
    Restack(this);
}

void DialogLayer::Restack(const DialogLayer* leaving) {
    // From the top of the stack down, all but the first dialog are covered.
    const std::vector<Canvas*> shown = Canvas::Shown();
    bool isBelowADialog = false;
    for (auto canvas = shown.rbegin(); canvas != shown.rend(); ++canvas) {
        auto* layer = (*canvas)->Find<DialogLayer>();
        if (!layer || layer == leaving) continue;
        SetHidden(*layer, layer->m_isCovered, isBelowADialog);
        isBelowADialog = true;
    }
}

void HiddenUnderDialogs::OnLateUpdate() {
    const Canvas* own = Object().FindInParents<Canvas>();
    const std::vector<Canvas*> shown = Canvas::Shown();
    const auto above = std::ranges::find(shown, own);
    const bool isUnderADialog = above != shown.end() && std::any_of(above + 1, shown.end(), [](const Canvas* canvas) {
                                    return canvas->Find<DialogLayer>();
                                });
    SetHidden(*this, m_isHidden, isUnderADialog);
}

void HiddenUnderDialogs::OnDisable() {
    SetHidden(*this, m_isHidden, false);
}

}  // namespace engine
