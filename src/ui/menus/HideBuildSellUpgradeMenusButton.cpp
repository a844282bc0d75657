/*
 * Switches a button on when either tile menu is asked to open, and turns a tap on it into hide
 * events for both menus and the button itself. OnTap is static and works through the hub alone, so
 * TileMenu can call it without holding the button.
 */
#include "ui/menus/HideBuildSellUpgradeMenusButton.h"

#include "core/services/ActionManager.h"

void HideBuildSellUpgradeMenusButton::OnTap() {
    ActionManager::TriggerHideBuildMenu();
    ActionManager::TriggerHideSellUpgradeMenu();
    ActionManager::TriggerHideMenuDismissButton();
}

void HideBuildSellUpgradeMenusButton::OnCreate() {
    EnableButton(false);
    ActionManager& hub = ActionManager::instance();
    Subscribe(hub.ShowBuildMenuAction, &HideBuildSellUpgradeMenusButton::HandleShowMenu);
    Subscribe(hub.ShowSellUpgradeMenuAction, &HideBuildSellUpgradeMenusButton::HandleShowMenu);
    Subscribe(hub.ShowMenuDismissButtonAction, &HideBuildSellUpgradeMenusButton::HandleShowMenuDismissButton);

    // What an open menu offers no longer holds after these.
    for (Event<>* event : {&hub.GameWonAction, &hub.GameLostAction}) {
        Subscribe(*event, OnTap);
    }
}
