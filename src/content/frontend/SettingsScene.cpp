/*
 * Builds the settings dialog as one wooden panel, from top to bottom: the sound switch, the social
 * sign-in, three link buttons and the version. The buttons call functions of
 * SettingsDialogManager, which also receives the link buttons and the version label to work with.
 */
#include "content/frontend/FrontEnd.h"
#include "content/frontend/MenuKit.h"
#include "content/online/OnlineContent.h"
#include "frontend/settings/SettingsDialogManager.h"
#include "frontend/settings/SettingsDialogScalarFixer.h"

namespace {

constexpr float kWidth = 540;

void BuildSettings(SceneObject& root) {
    auto& dialog = root.Add<SettingsDialogManager>();
    auto& panel =
        WoodPanel(root, "Settings", {.onClose = SettingsDialogManager::OnDismissSettingsDialog, .ribbon = Secondary});
    // Searches upward from the panel for the canvas scaler, so the panel must already stand in its
    // canvas.
    root.Add<SettingsDialogScalarFixer>().m_canvasScaler = panel.FindInParents<CanvasScaler>();

    const auto sound = Card(panel).Size(kWidth, 0);
    Label(sound, "Sound Effects", TextStyle::Heading);
    Spacer(sound);
    SoundButton(sound);
    AddSocialSignInButton(panel, kWidth);

    // Gives the links the width of the sound card, so that the panel reads as one column.
    const auto link = [&panel](const ButtonSpec& spec) { return TextButton(panel, spec).Size(kWidth, 0); };
    dialog.m_supportButton =
        link({"Contact Support", Secondary, SettingsDialogManager::EmailSupport, "mail", "Support"});
    dialog.m_termsButton =
        link({"Terms of Service", Secondary, SettingsDialogManager::ShowTermsOfService, "document", "Terms"});
    dialog.m_privacyButton =
        link({"Privacy Policy", Secondary, SettingsDialogManager::ShowPrivacyPolicy, "lock", "Privacy"});

    const auto version = Row(panel, 8);
    Label(version, "Version", TextStyle::Caption);
    // Only the word before it is fixed here. This label starts empty, and the dialog gets it to
    // fill in.
    dialog.m_version = Label(version, "", TextStyle::Caption).Named("Version");
}

}  // namespace

void RegisterSettingsScene() {
    Scenes::Register(SettingsDialogManager::kSceneName, BuildSettings);
}
