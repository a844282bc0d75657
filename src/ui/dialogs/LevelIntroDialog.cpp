/*
 * Fills the dialog shown before a level and carries out its buttons. Enabling it, or closing an
 * economy dialog while it is enabled, runs Fill, which reads the board's mode flags and the
 * player's store and then shows, hides or rebuilds the parts. Play either leads to the upgrade
 * tutorial or dismisses the intro, while switching mastery mode swaps this dialog for its twin and
 * recomputes the starting coins and sparks. Since Fill runs repeatedly, each step has to cope with
 * what the previous run left behind.
 */
#include "ui/dialogs/LevelIntroDialog.h"

#include "core/GlobalData.h"
#include "core/services/ActionManager.h"
#include "engine/widgets/LayoutElement.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/Text.h"
#include "level/Zi2GameManager.h"
#include "level/goals/GoalManager.h"
#include "progress/PersistentDataManager.h"
#include "progress/dialogs/ShopErrorDialogManager.h"
#include "progress/economy/EconomyEvents.h"
#include "ui/dialogs/LevelTexts.h"
#include "ui/dialogs/TowerLevelIcon.h"
#include "ui/goals/GameGoalCriteriaDisplayItem.h"

namespace {

// The icons appear in this order, and a tower missing here gets none even if the level enables it.
constexpr std::array kListedTowers{TowerType::Blaster,    TowerType::Boomerang, TowerType::Crossbow,
                                   TowerType::Flashlight, TowerType::PotOGold,  TowerType::Shuriken,
                                   TowerType::UFO};

/// The first level after the tutorials, which cannot be started before the Blaster has been upgraded.
constexpr int kUpgradeTutorialSlot = LevelSlot(1, 7);
constexpr int kUpgradeTutorialBlasterLevel = 6;
constexpr int kStarsForMastery = 3;

constexpr Vec2 kRestrictedPanelSize{690, 562};
constexpr Vec2 kLandscapePosition{0, 80};
constexpr float kLandscapeScale = 0.9f;

int CurrentSlot() {
    return GlobalData::Instance()._currentLevelSlot;
}

/// Never in a challenge, whose intro has no other way out than to play.
bool MustUpgradeFirst() {
    // On slot 1-7 a Blaster at level 5 still blocks the start, and at level 6 it no longer does.
    return CurrentSlot() == kUpgradeTutorialSlot && !IsAnyChallenge() &&
           PersistentDataManager::instance().GetTowerUpgradeLevel(1, TowerType::Blaster) < kUpgradeTutorialBlasterLevel;
}

}  // namespace

void LevelIntroDialog::OnTappedPlay() const {
    if (MustUpgradeFirst()) {
        SetShown(m_upgradeTutorialStuff, true);
    } else {
        StartPlaying();
    }
}

void LevelIntroDialog::OnTappedPlayMasteryMode() const {
    // The mode is recorded on the running board and in the global data, both before play starts.
    Board::Instance().m_isMasteryModeLevel = true;
    GlobalData::Instance()._isMasteryModeLevel = true;
    StartPlaying();
}

void LevelIntroDialog::OnOpenUpgradeDialog() {
    Scenes::LoadOnTop("UpgradeDialog");
}

void LevelIntroDialog::OnTappedOpenShop() {
    if (ShopErrorDialogManager::RequireInternet()) Scenes::LoadOnTop("ShopDialog");
}

void LevelIntroDialog::GiveUpAndQuit() {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    if (IsAnyChallenge()) {
        game.challenge.EndChallengeMode();
    } else {
        game.controls.QuitGame();
    }
}

void LevelIntroDialog::OnEnable() {
    // Stars, upgrade levels and advice may have changed behind the closed dialog, so everything is
    // read again.
    SubscribeWhileEnabled(Shared<EconomyEvents>().dialogClosed, [this] { Fill(); });
    Fill();
    HandleOrientationChange();
}

// The board's flag is set before the dialogs are swapped, because a dialog that becomes enabled
// fills itself by that flag. The coins come last, as they are worked out for the mode now in
// force.
void LevelIntroDialog::SetMasteryMode(bool enabled) {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    game.board.m_isMasteryModeLevel = enabled;
    SetShown(game.gcm.m_masteryModeLevelIntroDialog, enabled);
    SetShown(game.gcm.m_levelIntroDialog, !enabled);
    UpdateStartingCoins();
}

void LevelIntroDialog::UpdateStartingCoins() {
    const Zi2GameManager& game = Zi2GameManager::Instance();
    LevelCounters& counters = game.board.counters;
    // The counters are written before the triggers, so that listeners who look at the board see
    // the same numbers they are sent.
    counters.numCoins = game.StartingCoins();
    counters.numSparks = game.StartingSparks();
    ActionManager::TriggerNumCoinsChanged(counters.numCoins);
    ActionManager::TriggerNumSparksChanged(counters.numSparks);
}

void LevelIntroDialog::StartPlaying() const {
    Zi2GameManager::Instance().controls.DismissLevelIntroDialog();
    SetShown(m_twistIntroDialog, LevelHasTwist());
}

// The order matters. ShowTowerLevels fills the list that Restrict may then hide, the mastery
// button gets its final state only after Restrict, and the motto depends on what ShowWinCriteria
// has decided.
void LevelIntroDialog::Fill() const {
    const Board& board = Board::Instance();
    const PersistentDataManager& store = PersistentDataManager::instance();
    GlobalData::Instance()._currentLevelSelectWorldId = board.WorldId();

    SetText(m_levelLabel, LevelLabel());
    SetShown(m_giveUpAndQuitButton, !IsAnyChallenge());
    SetShown(m_upgradeTutorialStuff, false);
    ShowUpgradeAdvice();
    ShowTowerLevels();
    // Slots before 1-7 count as tutorials only until world 1 has been prestiged; after that the
    // same levels show the full dialog.
    const bool isTutorial = CurrentSlot() < kUpgradeTutorialSlot && store.GetPrestigeCount(1) == 0;
    if (isTutorial || board.m_isMasteryChallengeModeLevel) Restrict();
    // Overrides Restrict, which may just have shown the button: mastery mode needs all three stars
    // on this slot and is not offered inside a challenge.
    if (IsAnyChallenge() || store.GetNumStarsEarned(CurrentSlot()) < kStarsForMastery)
        SetShown(m_playMasteryModeButton, false);
    ShowWinCriteria();
    SetShown(m_motto, !IsShown(m_winCriteriaSection));
}

// Mastery mode is tested first, and each mode writes just one label. In a mastery challenge the
// upgrade level equals the level's position, so the fifth level of a world says "Using Upgrade
// Level: 5".
void LevelIntroDialog::ShowUpgradeAdvice() const {
    const Board& board = Board::Instance();
    if (board.m_isMasteryModeLevel) {
        SetText(m_masteryTowerLevel, MasteryInstruction());
    } else if (board.m_isMasteryChallengeModeLevel) {
        SetText(m_recommendedTowerUpgradeLevel, fmt::format("Using Upgrade Level: {}", LevelPosition()));
    } else {
        const int advice = PersistentDataManager::instance().GetRecommendedUpgradeLevel(board.WorldId(), board.Mode());
        SetText(m_recommendedTowerUpgradeLevel, fmt::format("Recommended Upgrade Level: {}", advice));
    }
}

void LevelIntroDialog::ShowTowerLevels() const {
    if (!m_availableDefensesRoot) return;
    // Clears the icons of an earlier Fill, which would otherwise pile up next to the new ones.
    RemoveEvery<TowerLevelIcon>(*m_availableDefensesRoot);
    for (const TowerType type : kListedTowers) {
        if (!Board::Instance().def->enabledTowers.IsEnabled(type)) continue;
        m_towerLevelIconPrefab->Instantiate(*m_availableDefensesRoot).Get<TowerLevelIcon>().Setup(type);
    }
}

/// Without anything about upgrades, for a player who has none yet or cannot use them.
void LevelIntroDialog::Restrict() const {
    const Board& board = Board::Instance();
    SetShown(m_playMasteryModeButton, PersistentDataManager::instance().IsLevelSlotUnlocked(kUpgradeTutorialSlot));
    // In a mastery challenge this label names the level in use and not a recommendation, so it
    // stays visible.
    if (m_recommendedTowerUpgradeLevel)
        m_recommendedTowerUpgradeLevel->Object().SetActive(board.m_isMasteryChallengeModeLevel);
    for (SceneObject* part : {m_yourUpgradeLevels, m_availableDefensesRoot, m_shopButton, m_upgradeButton})
        SetShown(part, false);
    // The mastery variant keeps its panel size; only the normal one shrinks to fit the fewer
    // parts.
    if (board.m_isMasteryModeLevel) return;
    auto& panel = m_woodBG->Get<LayoutElement>();
    panel.preferredWidth = kRestrictedPanelSize.x;
    panel.preferredHeight = kRestrictedPanelSize.y;
}

// Lists the criteria of one goal only: the current goal of the first queue whose reward type
// qualifies. The section starts hidden and stays so when no queue has such a goal.
void LevelIntroDialog::ShowWinCriteria() const {
    RemoveEvery<GameGoalCriteriaDisplayItem>(*m_winCriteriaRoot);
    SetShown(m_winCriteriaSection, false);
    for (int q = 0; q < GoalManager::GetNumQueues(); ++q) {
        const int g = GoalManager::instance().GetCurrentGoalIndex(q);
        const RuntimeGameGoal* goal = GoalManager::GetGoal(q, g);
        // Relies on the order of the reward types: everything declared after WinPlusStarStarStar
        // is not a way to win the level and is passed over.
        if (!goal || goal->m_goalDef.m_rewardType > GameGoalRewardType::WinPlusStarStarStar) continue;

        SetShown(m_winCriteriaSection, true);
        for (auto* row : GameGoalCriteriaDisplayItem::CreateRows(*m_criteriaDisplayPrefab, *m_winCriteriaRoot, q, g)) {
            row->UpdateGameGoalCriteriaDisplay(true, CriteriaChangedEffectType::none);
        }
        return;
    }
}

void LevelIntroDialog::HandleOrientationChange() {
    const platform::ScreenOrientation orientation = platform::CurrentOrientation();
    // Runs on every update, so an unchanged orientation has to leave early. The exchange stores
    // the new value in the same step.
    if (std::exchange(m_lastScreenOrientation, orientation) == orientation) return;
    const bool isLandscape = platform::IsLandscape(orientation);
    // An orientation that is neither landscape nor portrait keeps the layout of the last one that
    // was.
    if (!isLandscape && !platform::IsPortrait(orientation)) return;
    m_woodBG->anchoredPosition = isLandscape ? kLandscapePosition : Vec2{0};
    m_woodBG->Object().SetLocalScale(isLandscape ? kLandscapeScale : 1);
}
