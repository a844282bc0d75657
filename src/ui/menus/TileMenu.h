#pragma once

#include <initializer_list>

#include "engine/widgets/RectTransform.h"
#include "ui/Filling.h"

class Zi2GameTile;

/// What the two menus over a tile share: they mark their tile, fade in, follow it, and stay on the screen. They follow
/// it in their late update, once the game manager, which starts before the interface, has set the lens for the frame.
class TileMenu : public Component {
public:
    bool IsOpen() const { return m_menuRoot->Object().IsActive(); }

    /// Everything that is seen. It is anchored to the bottom left of the canvas.
    Handle<RectTransform> m_menuRoot;
    Handle<CanvasGroup> canvasGroup;
    Handle<RectTransform> m_safeZone;

protected:
    void Open(Zi2GameTile& tile);
    void Close();
    /// Over the tile, and then moved and shrunk as far as it takes for `rows` to be wholly in the safe zone.
    void PlaceOverTile(std::initializer_list<const RectTransform*> rows);
    /// Closes both menus and the dismiss button.
    static void Dismiss();

    static constexpr float kFadeSpeed = 9;  // per second

    Handle<Zi2GameTile> myGameTile;

private:
    Task AlphaIn(float growSpeed);

    RunningTask m_fade;
};
