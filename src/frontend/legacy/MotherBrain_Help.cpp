/*
 * Shows one help page at a time by activating it and hiding the others, and loads another scene on
 * leaving.
 */
#include "frontend/legacy/MotherBrain_Help.h"

#include "core/GlobalData.h"
#include "core/data/Worlds.h"

void MotherBrain_Help::ShowHelpScreen(int helpScreenIndex) {
    if (helpScreenIndex < 0 || helpScreenIndex >= std::ssize(helpScreens)) return;
    currentHelpScreenIndex = helpScreenIndex;
    for (SceneObject* page : helpScreens) page->SetActive(page == helpScreens[helpScreenIndex]);
}

void MotherBrain_Help::OpenMainMenu() {
    Scenes::Load(kWorldSelectSceneName);
}

void MotherBrain_Help::OnRestore() {
    GlobalData::Instance()._currentLevelSelectWorldId = 1;
    Scenes::Load(kLevelSelectSceneName);
}

void MotherBrain_Help::Leaf(int step) {
    const int count = static_cast<int>(helpScreens.size());
    // Adding count keeps the remainder from going negative: with 5 pages, stepping back from page
    // 0 gives (0 - 1 + 5) % 5 = 4.
    if (count > 0) ShowHelpScreen((currentHelpScreenIndex + step + count) % count);
}
