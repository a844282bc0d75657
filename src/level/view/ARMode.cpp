/*
 * Takes the level into and out of augmented reality. EnableAR swaps the cameras and opens the
 * placing stage, in which scan results show or hide the board, and FinalizeARAdjustments closes
 * that stage while AR stays on.
 */
#include "level/view/ARMode.h"

#include "engine/widgets/Slider.h"
#include "level/Zi2GameManager.h"

void ARMode::EnableAR(bool enable) {
    const GameCommonManager& gcm = m_game.gcm;
    // The exchange runs only when enabling, so switching AR off does not use up the single
    // warning.
    if (enable && !std::exchange(alreadyShowedSafetyWarning, true)) {
        m_game.hooks.ShowErrorDialog(
            "While using AR mode, make sure you're in a safe location and any children are supervised at all times.",
            "AR Mode!");
    }
    m_game.board.ARIsEnabled = enable;

    if (enable) {
        ShowScanResult(false);
        gcm.ActivateARCamera();
    } else {
        m_game.board.gameTilesGroup->SetActive(true);
        gcm.ActivateNormalCamera();
    }
    SetShown(gcm.m_arAdjustmentUI, enable);
    EnableARTargetingMode(enable);
    // Forced, because the screen size has not changed and the layout would return early. It reads
    // whether the adjustment interface is shown, so it must follow that change.
    m_game.layout.HandleOrientationChange(true);
}

void ARMode::EnableARTargetingMode(bool enable) {
    m_arTargetingModeEnabled = enable;
    if (enable) m_game.controls.PauseGame();
}

void ARMode::ShowScanResult(bool foundSurface) const {
    const GameCommonManager& gcm = m_game.gcm;
    m_game.board.gameTilesGroup->SetActive(foundSurface);
    SetShown(gcm.m_arLearningText, !foundSurface);
    SetShown(gcm.m_scanningEffect_NoSurface, !foundSurface);
    SetShown(gcm.m_scanningEffect_Surface, foundSurface);
    SetShown(gcm.m_arOkButton, foundSurface);
}

void ARMode::EnableARDebug(bool enable) const {
    SetShown(m_arDebugStuff, enable);
}

void ARMode::ResetARSettings() const {
    m_arRotationSlider->SetValue(0);
    m_arZoomSlider->SetValue(1);
    if (m_arHeightSlider) m_arHeightSlider->SetValue(0);
}

void ARMode::FinalizeARAdjustments() {
    EnableARTargetingMode(false);
    SetShown(m_game.gcm.m_arAdjustmentUI, false);
    m_game.layout.HandleOrientationChange(true);
    // The last scan may have found no surface and left the board hidden.
    m_game.board.gameTilesGroup->SetActive(true);
}
