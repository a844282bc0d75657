/*
 * Opens, fades in, places and closes a menu over a tile. Open must come before PlaceOverTile,
 * which needs the tile. The placing starts from scratch at each call, so no shift or scale adds up
 * over the frames.
 */
#include "ui/menus/TileMenu.h"

#include "board/Board.h"
#include "board/tiles/Zi2GameTile.h"
#include "engine/widgets/CanvasGroup.h"
#include "ui/menus/HideBuildSellUpgradeMenusButton.h"

namespace {

/// Canvas units. Prices hang below their row.
constexpr Padding kScreenMargin{6, 6, 8, 30};

Rect BoxAround(std::initializer_list<const RectTransform*> rows) {
    // Starts from the first row, as a zero box would pull in the screen's origin; the list must
    // not be empty.
    Rect box = (*rows.begin())->ScreenRect();
    for (const RectTransform* row : rows) {
        const Rect part = row->ScreenRect();
        box = {glm::min(box.min, part.min), glm::max(box.max, part.max)};
    }
    return box;
}

Rect InCanvasUnits(const Rect& pixels) {
    const float unitsPerPixel = Board::Instance().view.m_canvasScalarAdjustment;
    return {pixels.min * unitsPerPixel, pixels.max * unitsPerPixel};
}

}  // namespace

void TileMenu::Open(Zi2GameTile& tile) {
    myGameTile = tile;
    SetShown(tile.selectedEffect, true);
    m_menuRoot->Object().SetActive(true);
    // A fade still running would write alpha against the new one.
    m_fade.Stop();
    m_fade = StartTask(AlphaIn(kFadeSpeed));
}

void TileMenu::Close() {
    if (myGameTile) SetShown(myGameTile->selectedEffect, false);
    m_menuRoot->Object().SetActive(false);
}

void TileMenu::PlaceOverTile(std::initializer_list<const RectTransform*> rows) {
    SceneObject& root = m_menuRoot->Object();
    // Undoes the shrinking of the last call, which would otherwise be measured as the menu's
    // natural width.
    root.SetLocalScale(1);
    m_menuRoot->anchoredPosition = Board::Instance().view.CanvasPoint(myGameTile->Object().Position());

    const Rect room = kScreenMargin.Inside(InCanvasUnits(m_safeZone->ScreenRect()));
    Rect box = InCanvasUnits(BoxAround(rows));
    if (box.Size().x > room.Size().x) {
        root.SetLocalScale(room.Size().x / box.Size().x);
        box = InCanvasUnits(BoxAround(rows));
    }
    // Each term acts only on a side that sticks out. With room from 6 to 794 and a box from 700 to
    // 820, they give 0 and -26, so the menu moves 26 to the left.
    m_menuRoot->anchoredPosition += glm::max(room.min - box.min, Vec2{0}) + glm::min(room.max - box.max, Vec2{0});
}

void TileMenu::Dismiss() {
    HideBuildSellUpgradeMenusButton::OnTap();
}

Task TileMenu::AlphaIn(float growSpeed) {
    for (float alpha = 0; alpha < 1;) {
        alpha += growSpeed * FrameTime();
        canvasGroup->alpha = std::min(alpha, 1.f);
        co_await NextFrame();
    }
}
