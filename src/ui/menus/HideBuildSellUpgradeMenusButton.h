#pragma once

#include "engine/Prelude.h"

/// Covers the board while a tile menu is open, so that a tap beside the menu closes it.
class HideBuildSellUpgradeMenusButton final : public Component {
public:
    /// Closes both menus and hides the button.
    static void OnTap();

    Handle<SceneObject> m_theButton;

private:
    void OnCreate() override;
    void HandleShowMenu(int, int) { EnableButton(true); }
    void HandleShowMenuDismissButton(bool show) { EnableButton(show); }

    void EnableButton(bool enable) { m_theButton->SetActive(enable); }
};
