/*
 * Builds three dialogs that open as scenes of their own: a message box with one button, a plain
 * yes/no question and the question that confirms the use of a UFO. The builders make the views and
 * hand the labels to each dialog's manager, which supplies the words and decides what an answer
 * does. The two questions share AddQuestion and AddAnswers, and anything between the question and
 * its buttons is added between those two calls.
 */
#include "content/dialogs/SharedDialogs.h"

#include "content/kit/Currency.h"
#include "content/kit/Kit.h"
#include "level/Zi2GameManager.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/dialogs/UseUFOConfirmationDialogManager.h"
#include "ui/dialogs/GenericConfirmationDialogManager.h"

namespace {

void BuildMessageBox(SceneObject& root) {
    auto& box = root.Add<ShopErrorDialogManager>();
    SceneObject& panel = WoodPanel(root, "Message", {.ribbon = Secondary, .sortOrder = kMessageOrder});
    box.m_errorTitle = TitleOf(panel);
    box.m_errorMessage = Paragraph(panel, "").Named("Message");
    // OnDismissDialog is static, so the button needs no reference to the box.
    ButtonRow(panel, {{"OK", Primary, ShopErrorDialogManager::OnDismissDialog, {}, "MessageOk"}});
}

void SetLevelPaused(bool paused) {
    // A question can also be asked where no level is running. There is then no game to find, and
    // nothing is paused.
    const Zi2GameManager* game = Zi2GameManager::Find();
    if (!game) return;
    if (paused) {
        game->controls.PauseGame();
    } else {
        game->controls.UnpauseGame();
    }
}

// Fills in what the two yes/no dialogs have in common and returns the panel, so that the caller
// can add more before the answers.
SceneObject& AddQuestion(SceneObject& root, YesNoDialog& dialog, Tone ribbon) {
    SceneObject& panel = WoodPanel(root, "Question", {.ribbon = ribbon, .sortOrder = kMessageOrder});
    dialog.m_header = TitleOf(panel);
    dialog.m_description = Paragraph(panel, "").Named("Question");
    dialog.m_setLevelPaused = SetLevelPaused;
    return panel;
}

/// `yes` is red where saying yes gives something up.
void AddAnswers(SceneObject& panel, YesNoDialog& dialog, Tone yes = Primary) {
    const auto buttons = ButtonRow(
        panel, {{"No", Secondary, [&dialog] { dialog.OnCancel(); }}, {"Yes", yes, [&dialog] { dialog.OnConfirm(); }}});
    // The dialog makes the two sounds itself.
    for (const auto& button : buttons) button->feedback = nullptr;
}

void BuildConfirmation(SceneObject& root) {
    auto& dialog = root.Add<GenericConfirmationDialogManager>();
    // The inner call runs first, so the question is on the panel before its buttons. Both the
    // ribbon and Yes are red here.
    AddAnswers(AddQuestion(root, dialog, Danger), dialog, Danger);
}

Piece<CurrencyDisplay> AddAmount(SceneObject& parent, std::string_view caption, std::string_view name) {
    const auto column = Column(parent, 0).Wide();
    Label(column, caption, TextStyle::Caption);
    return CurrencyLabel(column, name);
}

void BuildUFOConfirmation(SceneObject& root) {
    auto& dialog = root.Add<UseUFOConfirmationDialogManager>();
    SceneObject& panel = AddQuestion(root, dialog, Secondary);
    const auto card = Card(panel).Wide();
    Icon(card, "UI/biUFO", 130);
    dialog.m_costDisplay = AddAmount(card, "Price", "UFOPrice");
    dialog.m_worldCurrencyDisplay = AddAmount(card, "You have", "UFOBalance");
    // Last, so that the card with the price and the balance stays above the buttons.
    AddAnswers(panel, dialog);
}

}  // namespace

void RegisterSharedDialogs() {
    Scenes::Register(ShopErrorDialogManager::kSceneName, BuildMessageBox);
    Scenes::Register(GenericConfirmationDialogManager::kSceneName, BuildConfirmation);
    Scenes::Register(UseUFOConfirmationDialogManager::kSceneName, BuildUFOConfirmation);
}
