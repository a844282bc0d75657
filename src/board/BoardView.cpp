/*
 * Maps world points to the canvas and creates the floating texts shown there. Both cameras and the
 * canvas are handles that must be set before use, and the board's level definition must be open
 * before a world currency floater can find its icon.
 */
#include "board/BoardView.h"

#include "board/Board.h"
#include "board/pickups/Floater.h"
#include "core/balance/CurrencyHelper.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/SpriteFiles.h"
#include "engine/widgets/Text.h"

namespace {

SpritePtr IconOf(FloaterType type, Zi2Tileset tileset) {
    switch (type) {
        case FloaterType::Spark:
        case FloaterType::Cookie: return FindSprite("UI/spark");
        case FloaterType::WorldCurrency:
            return CurrencyHelper::LoadIconForCurrency(CurrencyHelper::GetWorldCurrencyTypeForTileset(tileset));
        default: return FindSprite("UI/coin");
    }
}

}  // namespace

Camera& BoardView::ActiveCamera() const {
    return m_gameCamera->Object().IsActive() ? *m_gameCamera : *m_arTerrainCamera;
}

Vec2 BoardView::CanvasPoint(Vec3 worldPosition) const {
    // Vec2 drops the depth. With 0.5 canvas units per pixel, a point seen at pixel (800, 600)
    // lands at (400, 300).
    return Vec2{ActiveCamera().WorldToScreenPoint(worldPosition)} * m_canvasScalarAdjustment;
}

Floater& BoardView::CreateFloater(FloaterType type, const std::string& message, Vec3 position) const {
    auto& floater = m_board.assets.coinFloaterPrefab->Instantiate(*m_gameUICanvas).Get<Floater>();
    // Full is handled before IconOf is asked, whose default case would give it the coin.
    if (type == FloaterType::Full) {
        floater.m_myCoinSprite->Object().SetActive(false);
        floater.m_myText->color = kRed;
    } else {
        floater.m_myCoinSprite->sprite = IconOf(type, m_board.def->tileset);
    }
    floater.m_myText->SetText(message);
    // The floater is a child of the canvas, but it is attached to a world position.
    floater.SetAttachPoint(position);
    return floater;
}
