/*
 * Registers the online dialogs as scenes under their names and builds the buttons that open or
 * drive them. Three templates tie a sign-in behaviour to its button: AddBehaviour does what both
 * looks share, StateButton adds a signed-out icon and CaptionedButton a caption that can change.
 * The scenes have to be registered before a button or service screen loads them by name. A
 * separate function puts the login and cloud services on one object.
 */
#include "content/online/OnlineContent.h"

#include "content/kit/Kit.h"
#include "content/online/LeaderboardScene.h"
#include "content/online/NewsContent.h"
#include "frontend/worlds/OnlineButtons.h"
#include "platform/online/ServiceScreens.h"
#include "progress/cloud/CloudFiles.h"
#include "progress/cloud/CloudSaveQueue.h"
#include "progress/online/ConfirmFacebookLogoutDialogManager.h"
#include "progress/online/DailyRewardReminder.h"
#include "progress/online/LeaderboardDialog.h"
#include "progress/online/PlayFabRoruzeLogin.h"
#include "progress/online/SignInButtons.h"
#include "progress/online/SignInSheet.h"

namespace {

constexpr std::string_view kSignInChoiceScene = "SignInDialog";
constexpr float kRowWidth = 480;
constexpr float kStateIconSize = 54;
constexpr float kStatusHeight = 44;

// Puts the behaviour on the button's own object, which is why the click handler can hold it by
// reference. The connected icon starts hidden; what stands for the signed-out state is left to the
// caller.
template <class Behaviour>
Behaviour& AddBehaviour(const Piece<Button>& button) {
    auto& behaviour = button.Object().Add<Behaviour>();
    button->onClick = [&behaviour] { behaviour.OnTap(); };
    behaviour.m_connectedIcon = Icon(button, "cloud_on", kStateIconSize).At(Anchor::TopRight, {14, 14}).Hidden();
    return behaviour;
}

template <class Behaviour>
Piece<Button> StateButton(SceneObject& parent, std::string_view name, const IconRef& icon) {
    const auto button = RoundButton(parent, name, icon, Secondary, {});
    // Starts visible in the very place of the hidden connected icon, so a new button reads as
    // signed out until its behaviour says otherwise.
    AddBehaviour<Behaviour>(button).m_disconnectedIcon =
        Icon(button, "cloud_off", kStateIconSize).At(Anchor::TopRight, {14, 14});
    return button;
}

template <class Behaviour>
Piece<Button> CaptionedButton(SceneObject& parent, const ButtonSpec& spec, std::string_view signedInCaption) {
    const auto button = TextButton(parent, spec).Size(kRowWidth, 0);
    auto& behaviour = AddBehaviour<Behaviour>(button);
    // Relies on TextButton having made a child named "Label" that carries a Text; neither lookup
    // is checked for null.
    behaviour.m_label = button.Object().FindChild("Label")->Find<Text>();
    behaviour.m_logInString = spec.text;
    // The caption for the signed-in state, which need not offer a sign-out: the social button
    // passes "Sign Out", the account button "Signed In".
    behaviour.m_logOutString = signedInCaption;
    return button;
}

// Serves both the choice dialog and AddSocialSignInButton, so a change here shows in both.
Piece<Button> SocialButton(SceneObject& parent) {
    return CaptionedButton<FacebookButton>(parent, {"Social Sign-In", Secondary, {}, "friends", "SocialSignIn"},
                                           "Sign Out");
}

Piece<Button> AccountButton(SceneObject& parent) {
    return CaptionedButton<AppleButton>(parent, {"Account Sign-In", Secondary, {}, "account", "AccountSignIn"},
                                        "Signed In");
}

void BuildSignInChoice(SceneObject& root) {
    const auto close = [] { Scenes::Unload(kSignInChoiceScene); };
    SceneObject& panel = WoodPanel(root, "Cloud Save", {.onClose = close, .ribbon = Secondary});
    Icon(panel, "cloud", 130);
    Paragraph(panel, "Sign in to take your progress along to your other devices.", TextStyle::Body, kRowWidth);
    for (const auto& button : {SocialButton(panel), AccountButton(panel)}) {
        // The capture copies the behaviour's handler before the assignment replaces it, so that a
        // tap closes the dialog and then signs in. Handler and behaviour both belong to the
        // dialog, so this counts on Unload leaving them alive until the handler returns.
        button->onClick = [close, signIn = button->onClick] {
            close();
            signIn();
        };
    }
}

void BuildSignInSheet(SceneObject& root) {
    // Lives on the root, above the buttons whose handlers refer to it.
    auto& sheet = root.Add<SignInSheet>();
    SceneObject& panel = WoodPanel(root, "Sign In", {.ribbon = Secondary, .sortOrder = kMessageOrder});
    sheet.m_title = TitleOf(panel);
    Paragraph(panel, "Enter the sign-in code that you got from whoever runs your game server.");
    sheet.m_code = TextField(panel, "SignInCode", "XXXX-XXXX-XXXX", kRowWidth, kButtonSize);
    const auto status = Label(panel, "", TextStyle::Caption).Named("SignInStatus").Size(kRowWidth, kStatusHeight);
    status->color = kInkRed;
    sheet.m_status = status;
    // The call to back() takes the last button of the row as the submit button, so "Sign In" has
    // to stay last in the list.
    sheet.m_submitButton = ButtonRow(panel, {{"Cancel", Secondary, [&] { sheet.Cancel(); }, "close", "SignInCancel"},
                                             {"Sign In", Primary, [&] { sheet.Submit(); }, "tick", "SignInSubmit"}})
                               .back();
}

void BuildLogoutConfirmation(SceneObject& root) {
    using Dialog = ConfirmFacebookLogoutDialogManager;
    SceneObject& panel = WoodPanel(root, "Sign Out?", {.sortOrder = kMessageOrder});
    Paragraph(panel, "Your progress stays on this device. You will need a new code to sign in again.");
    const auto buttons =
        ButtonRow(panel, {{"Back", Secondary, Dialog::OnDismissDialog, "back", "StaySignedIn"},
                          {"Sign Out", Danger, Dialog::OnConfirmLogout, "cloud_off", "ConfirmLogout"}});
    // The dialog makes the sound itself.
    for (const auto& button : buttons) button->feedback = nullptr;
}

}  // namespace

void RegisterOnlineContent() {
    Scenes::Register(kSignInChoiceScene, BuildSignInChoice);
    Scenes::Register(SignInSheet::kSceneName, BuildSignInSheet);
    Scenes::Register(ConfirmFacebookLogoutDialogManager::kSceneName, BuildLogoutConfirmation);
    Scenes::Register(LeaderboardDialog::kSceneName, BuildLeaderboardScene);
    RegisterNewsTemplate();
    // Hands the platform code its two screens as callbacks, in this order: the sign-in sheet, then
    // the leaderboard.
    platform::ServiceScreens::instance() = {SignInSheet::Show,
                                            [] { Scenes::LoadOnTop(LeaderboardDialog::kSceneName); }};
}

void AddOnlineServices(SceneObject& root) {
    // The login stands for all four services here, because they are added together on one object.
    // A service that must exist once per run belongs in that same list.
    if (PlayFabRoruzeLogin::instance()) return;
    root.AddChild("_OnlineServices", [](SceneObject& object) {
        object.Add<PlayFabRoruzeLogin>();
        object.Add<CloudFiles>();
        object.Add<CloudSaveQueue>();
        object.Add<DailyRewardReminder>();
    });
}

void AddOnlineButtons(SceneObject& row) {
    if (!platform::BackendClient::HasAddress()) return;
    auto& buttons = row.Add<OnlineButtons>();
    // The cloud button only opens the choice dialog, while the social and account buttons in this
    // row act on their services directly.
    buttons.m_cloudButton =
        RoundButton(row, "CloudButton", "cloud", Secondary, [] { Scenes::LoadOnTop(kSignInChoiceScene); });
    buttons.m_facebookButton = StateButton<FacebookButton>(row, "SocialButton", "friends");
    buttons.m_appleButton = StateButton<AppleButton>(row, "AccountButton", "account");
    buttons.m_gameCenterButton =
        RoundButton(row, "LeaderboardButton", "leaderboard", Secondary, OnlineButtons::OnShowGameCenter);
}

void AddSocialSignInButton(SceneObject& column, float width) {
    // The second Size call replaces the kRowWidth that CaptionedButton set, so the button takes
    // the width of the caller's column.
    if (platform::BackendClient::HasAddress()) SocialButton(column).Size(width, 0);
}
