/*
 * Fills and shows the dialog of a won level. Show settles the star count and the mastery texts
 * first and activates the object last, because OnEnable reads that count to pick the effects, fill
 * the loot trays and, in a challenge dialog, work out the total of the run. The two methods that
 * start a next level hand that total on, so ShowRun must have run before them.
 */
#include "ui/dialogs/NewWinDialog.h"

#include "core/balance/CurrencyHelper.h"
#include "level/Zi2GameManager.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "ui/dialogs/LevelTexts.h"
#include "ui/dialogs/StarAnimation.h"

namespace {

constexpr int kAllStars = 3;
constexpr int kMasteredStars = 4;

}  // namespace

void NewWinDialog::Show(int numStarsEarned) {
    const bool isMastery = m_isMasteryModeDialog || Board::Instance().m_isMasteryChallengeModeLevel;
    // Three stars in a mastery level are shown as four: 3 earned gives 4 shown, while 2 stays 2.
    const bool isMastered = isMastery && numStarsEarned == kAllStars;
    m_shownStars = isMastered ? kMasteredStars : numStarsEarned;
    m_starAnimation->starCount = m_shownStars;
    SetShown(m_masteredText, isMastered);
    SetShown(m_notMasteredText, m_isMasteryModeDialog && !isMastered);
    Object().SetActive(true);
}

void NewWinDialog::QuitGame() {
    Zi2GameManager::Instance().controls.QuitGame();
}

void NewWinDialog::StartNextChallengeModeLevel() const {
    Zi2GameManager::Instance().challenge.StartNextChallengeModeLevel(challengeModeNumStarsEarnedSoFar);
}

void NewWinDialog::StartNextMasteryChallengeModeLevel() const {
    Zi2GameManager::Instance().challenge.StartNextMasteryChallengeModeLevel(challengeModeNumStarsEarnedSoFar);
}

void NewWinDialog::OnEnable() {
    m_oneStarWinEffect->SetActive(true);
    m_twoStarWinEffect->SetActive(m_shownStars >= 2);
    m_threeStarWinEffect->SetActive(m_shownStars >= kAllStars);

    // Displays from an earlier showing would otherwise pile up in the trays beside the new ones.
    RemoveEvery<CurrencyDisplay>(*m_loot);
    const std::optional<int> loot = Zi2GameManager::Instance().levelEnd.lootPerTray;
    m_loot->SetActive(loot.has_value());
    if (loot) ShowLoot(*loot);
    if (m_isChallengeModeDialog) ShowRun();
}

void NewWinDialog::OnDisable() {
    for (SceneObject* effect : {m_oneStarWinEffect, m_twoStarWinEffect, m_threeStarWinEffect}) SetShown(effect, false);
}

void NewWinDialog::ShowLoot(int amount) const {
    const CurrencyType currency = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(Board::Instance().WorldId());
    for (SceneObject* tray : m_lootTrayRT) {
        m_currencyDisplayPrefab->Instantiate(*tray).FindInChildren<CurrencyDisplay>()->Setup(currency, true, amount);
    }
}

void NewWinDialog::ShowRun() {
    const bool isStarChallenge = Board::Instance().m_isChallengeModeLevel;
    const RunProgress run = isStarChallenge ? RunProgress::OfStarChallenge() : RunProgress::OfMasteryChallenge();
    // The fourth star only marks mastery and must not count towards the run: with 7 stars so far
    // and 4 shown, the total is 7 + min(4, 3) = 10.
    challengeModeNumStarsEarnedSoFar = run.starsSoFar + std::min(m_shownStars, kAllStars);
    SetText(m_challengeModeLevelNumber,
            fmt::format("{}Level {} Complete!", isStarChallenge ? "Challenge " : "", run.level));
    SetText(m_challengeModeTotalStars, fmt::format("Total Stars: {}", challengeModeNumStarsEarnedSoFar));
}
