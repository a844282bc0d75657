/*
 * Makes the exception catcher and the panel it reports to, both below the survivors' root so that
 * they are not tied to one scene. The panel is built once, hidden, and given to the catcher, which
 * shows it when there is something to report.
 */
#include "content/dialogs/ExceptionLog.h"

#include "content/kit/Kit.h"
#include "progress/diagnostics/ExceptionCatcher.h"
#include "progress/diagnostics/ExceptionPanel.h"

namespace {

// Well above the message boxes, so that none of them covers a report.
constexpr int kExceptionOrder = kMessageOrder + 100;
constexpr Vec2 kPanelSize{860, 330};

/// It dims nothing and keeps to the bottom: a fault that strikes in every frame must leave the game playable.
void BuildPanel(SceneObject& root) {
    auto& panel = root.Add<ExceptionPanel>();
    SceneObject& screen = SafeCanvas(root, "ExceptionCanvas", kExceptionOrder);
    SceneObject& column =
        BareWoodPanel(screen, "Uh Oh!", {.onClose = [&panel] { panel.OnDismiss(); }, .size = kPanelSize});
    FrameOf(column).At(Anchor::Bottom, {0, kGap});

    const auto report = ScrollList(column, "Report").Wide().Tall();
    panel.m_exceptionText = Paragraph(ContentOf(report), "", TextStyle::Caption, kPanelSize.x).Named("ExceptionText");
    panel.m_exceptionText->alignment = Anchor::TopLeft;
    // Switched off last, once the panel is complete.
    root.SetActive(false);
}

}  // namespace

void StartExceptionLog() {
    Scenes::Survivors().AddChild("_ExceptionCatcher", [](SceneObject& root) {
        root.Add<ExceptionCatcher>().exceptionPanel = root.AddChild("ExceptionPanel", BuildPanel).Get<ExceptionPanel>();
    });
}
