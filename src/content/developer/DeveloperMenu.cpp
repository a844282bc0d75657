/*
 * Builds the menu from which developer scenes are opened, and registers those scenes. Each listed
 * entry becomes a button; pressing it loads the scene in place of the menu, with an overlay that
 * leads back, or on top of the menu for a dialog.
 */
#include "content/Content.h"
#include "content/developer/DeveloperKit.h"
#include "content/developer/DeveloperScenes.h"
#include "content/developer/ModelGallery.h"
#include "content/developer/WidgetGallery.h"
#include "content/developer/WorldGallery.h"
#include "core/data/Worlds.h"
#include "frontend/startup/zi2LoadingScreen.h"
#include "level/StartLevel.h"
#include "progress/diagnostics/DebugInfo.h"

namespace {

constexpr std::string_view kMenuSceneName = "DeveloperMenu";
constexpr float kMenuWidth = 1450;

/// Stays over every scene until it is used.
void BuildWayBack(SceneObject& overlay) {
    overlay.Add<DebugInfo>();
    const auto goBack = [&overlay] {
        // Removes the overlay along with the scene it covered, so that no button back to the menu
        // remains over the menu.
        overlay.Destroy();
        Scenes::Load(kMenuSceneName);
    };
    SceneObject& screen = SafeCanvas(overlay, "Canvas", kMessageOrder);
    RoundButton(screen, "BackToDeveloperMenu", "home", Special, goBack, kCompactSize)
        .At(Anchor::BottomLeft, {6, 6})
        .InPortrait(Anchor::TopLeft, {2, -2});
}

void Open(const DeveloperMenuEntry& entry) {
    // A dialog leaves the menu beneath it, so it needs neither the overlay nor a level.
    if (entry.opens == Opens::OnTop) return Scenes::LoadOnTop(entry.sceneName);
    HandOverLevel(LevelSlot(1, 2));  // for the scenes that lead on to a level without naming it in full
    Scenes::Current().AddChild("DeveloperOverlay", BuildWayBack);
    Scenes::Load(entry.sceneName);
}

void BuildDeveloperMenu(SceneObject& root) {
    std::vector<ButtonSpec> buttons;
    for (const DeveloperMenuEntry& entry : DeveloperMenuEntries()) {
        // Copies the entry, so the button doesn't depend on the shared list, whose elements move
        // when it grows.
        buttons.push_back({entry.sceneName, Neutral, [entry] { Open(entry); }});
    }
    ToolButtons(ContentOf(ScrollList(ToolPanel(root, "Developer Menu"), "Scenes")), buttons, kMenuWidth);
}

}  // namespace

void RegisterDeveloperScenes() {
    // Registered without being listed, so the menu doesn't offer itself. The calls below set the
    // order of the buttons.
    Scenes::Register(kMenuSceneName, BuildDeveloperMenu);
    RegisterToolScenes();
    RegisterMotionScenes();
    RegisterOlderMenuScenes();
    RegisterOlderLevelScenes();
    ListInDeveloperMenu("DailyRewardDialog", Opens::OnTop);
    ListInDeveloperMenu(zi2LoadingScreen::kSceneName);
    RegisterWidgetGallery();
    RegisterModelGallery();
    RegisterWorldGallery();
}
