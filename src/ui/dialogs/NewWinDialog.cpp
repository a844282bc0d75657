#include "ui/dialogs/NewWinDialog.h"

#include "core/GlobalData.h"
#include "core/balance/CurrencyHelper.h"
#include "core/balance/StaticDataManager.h"
#include "core/data/Numbers.h"
#include "level/Zi2GameManager.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/CurrencyDisplay.h"
#include "ui/dialogs/LevelTexts.h"
#include "ui/dialogs/StarAnimation.h"

namespace {

constexpr int kAllStars = 3;
constexpr int kMasteredStars = 4;

// The tutorials pay nothing, except that the later ones do once their world has been restarted.
constexpr int kFirstPayingSlot = LevelSlot(1, 7);
constexpr int kFirstPayingSlotAfterRestart = LevelSlot(1, 4);

constexpr int kLastEarlyLevel = 10;
constexpr int kEarlyLevelBonus = 15;
constexpr std::array kLootFactorByStars{0, 2, 5, 10};

bool PaysLoot() {
    const bool wasRestarted = PersistentDataManager::instance().GetPrestigeCount(1) > 0;
    return !Board::Instance().thisIsTheEditorLevel &&
           GlobalData::Instance()._currentLevelSlot >= (wasRestarted ? kFirstPayingSlotAfterRestart : kFirstPayingSlot);
}

int LootPerTray(int stars) {
    const Board& board = Board::Instance();
    const int level = PersistentDataManager::instance().GetRecommendedUpgradeLevel(board.WorldId(), board.Mode());
    const int base = StaticDataManager::GetWorldCurrencyToastAmount(level, false) +
                     (level <= kLastEarlyLevel ? kEarlyLevelBonus : 0);
    return SaturatedProduct(base, kLootFactorByStars[std::clamp(stars, 0, kAllStars)]);
}

}  // namespace

void NewWinDialog::Show(int numStarsEarned) {
    const bool isMastery = m_isMasteryModeDialog || Board::Instance().m_isMasteryChallengeModeLevel;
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

    RemoveEvery<CurrencyDisplay>(*m_loot);
    m_loot->SetActive(PaysLoot());
    if (PaysLoot()) PayLoot();
    if (m_isChallengeModeDialog) ShowRun();
}

void NewWinDialog::OnDisable() {
    for (SceneObject* effect : {m_oneStarWinEffect, m_twoStarWinEffect, m_threeStarWinEffect}) SetShown(effect, false);
}

void NewWinDialog::PayLoot() const {
    const CurrencyType currency = CurrencyHelper::GetUpgradeCurrencyTypeForWorldId(Board::Instance().WorldId());
    const int amount = LootPerTray(m_shownStars);
    for (SceneObject* tray : m_lootTrayRT) {
        m_currencyDisplayPrefab->Instantiate(*tray).FindInChildren<CurrencyDisplay>()->Setup(currency, true, amount);
    }
    PersistentDataManager::instance().AddToCurrencyOwned(
        currency, SaturatedProduct(amount, static_cast<int>(m_lootTrayRT.size())), true);
}

void NewWinDialog::ShowRun() {
    const bool isStarChallenge = Board::Instance().m_isChallengeModeLevel;
    const RunProgress run = isStarChallenge ? RunProgress::OfStarChallenge() : RunProgress::OfMasteryChallenge();
    challengeModeNumStarsEarnedSoFar = run.starsSoFar + std::min(m_shownStars, kAllStars);
    SetText(m_challengeModeLevelNumber,
            fmt::format("{}Level {} Complete!", isStarChallenge ? "Challenge " : "", run.level));
    SetText(m_challengeModeTotalStars, fmt::format("Total Stars: {}", challengeModeNumStarsEarnedSoFar));
}
