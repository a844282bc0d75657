/*
 * Carries a question and its callback through GlobalData into a newly loaded scene. There is one
 * set of hand-off fields, so opening another question replaces the callback of the one before.
 * Both buttons end in Answer, which calls back first, then lifts the pause and unloads the scene.
 */
#include "progress/dialogs/YesNoDialog.h"

#include "core/GlobalData.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/widgets/Text.h"

void YesNoDialog::OnConfirm() {
    SoundManager::PlayButtonClick();
    Answer(true);
}

void YesNoDialog::OnCancel() {
    SoundManager::PlayBackButtonClick();
    Answer(false);
}

void YesNoDialog::Open(std::string_view sceneName, const std::string& header, const std::string& description,
                       Response response) {
    GlobalData& handOff = GlobalData::Instance();
    handOff._genericDialogHeader = header;
    handOff._genericDialogDescription = description;
    handOff._genericDialogResponse = std::move(response);
    Scenes::LoadOnTop(sceneName);
}

void YesNoDialog::OnCreate() {
    m_header->SetText(GlobalData::Instance()._genericDialogHeader);
    m_description->SetText(GlobalData::Instance()._genericDialogDescription);
    // Has to be read before the pause below, so that Answer leaves a level paused if it was paused
    // already.
    m_wasPausedWhenDialogOpened = Time2::timeScale() <= 0;
    m_setLevelPaused(true);
}

void YesNoDialog::Answer(bool confirmed) {
    // A copy, since the answer may ask the next question.
    if (const Response response = GlobalData::Instance()._genericDialogResponse) response(confirmed);
    if (!m_wasPausedWhenDialogOpened) m_setLevelPaused(false);
    Scenes::Unload(m_sceneName);
}
