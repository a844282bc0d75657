/*
 * Keeps drawables in the order of adding and lets each remember its slot, so a removal nulls one
 * entry and the gaps are closed later.
 */
#include "engine/render/RenderScene.h"

#include "engine/render/Drawable.h"

namespace engine {

void RenderScene::Add(Drawable& drawable) {
    if (m_gaps > m_drawables.size() / 2) CloseGaps();
    drawable.m_slot = m_drawables.size();
    m_drawables.push_back(&drawable);
}

void RenderScene::Remove(Drawable& drawable) {
    if (!drawable.m_slot) return;
    m_drawables[*drawable.m_slot] = nullptr;
    drawable.m_slot.reset();
    ++m_gaps;
}

const std::vector<Drawable*>& RenderScene::Drawables() {
    if (m_gaps > 0) CloseGaps();
    return m_drawables;
}

void RenderScene::CloseGaps() {
    std::erase(m_drawables, nullptr);
    // Entries have shifted down, so stale slots would make Remove null the wrong drawable.
    for (std::size_t slot = 0; slot < m_drawables.size(); ++slot) m_drawables[slot]->m_slot = slot;
    m_gaps = 0;
}

}  // namespace engine
