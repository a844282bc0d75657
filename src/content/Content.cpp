/*
 * Registers the game's content by calling each area's own function, sounds and icons first. A new
 * area needs a call here too. The developer scenes are not among them.
 */
#include "content/Content.h"

#include "content/art/Icons.h"
#include "content/board/CombatTemplates.h"
#include "content/board/GroundTemplates.h"
#include "content/dialogs/SharedDialogs.h"
#include "content/frontend/FrontEnd.h"
#include "content/game/GameScene.h"
#include "content/game/interface/GameInterface.h"
#include "content/online/OnlineContent.h"
#include "content/sounds/Sounds.h"

void RegisterContent() {
    RegisterSounds();
    RegisterIcons();
    RegisterCombatTemplates();
    RegisterTileTemplates();
    RegisterDoodadTemplates();
    RegisterPickupTemplates();
    RegisterSharedDialogs();
    RegisterGameScene();
    RegisterGameInterface();
    RegisterFrontEnd();
    RegisterOnlineContent();
}
