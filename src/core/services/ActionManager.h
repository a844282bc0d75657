/*
 * Gives publishers a static trigger for each event, which raises that event on a single shared
 * object, while listeners reach the public events through instance(). A publisher thus needs no
 * reference to a listener or to the hub. The hub holds nothing besides the events, so values
 * travel only as arguments of a raise. TearDown() destroys it with the other shared objects, and
 * the next use begins with a new hub that has none of the earlier listeners.
 */
#pragma once

#include "core/data/Vocabulary.h"
#include "engine/Prelude.h"
#include "platform/Screen.h"

/// The hub through which play events reach listeners that their publishers do not know. It outlives every scene.
class ActionManager {
public:
    // Listeners need this object to subscribe, since the events are not static.
    static ActionManager& instance() { return Shared<ActionManager>(); }

    static void TriggerDoodadDestroyedAction(DoodadType doodadType) {
        instance().DoodadDestroyedAction.Raise(doodadType);
    }
    static void TriggerTowerBuiltAction() { instance().TowerBuiltAction.Raise(); }
    static void TriggerTowerUpgradedAction(TowerType towerType) { instance().TowerUpgradedAction.Raise(towerType); }
    static void TriggerTowerSoldAction() { instance().TowerSoldAction.Raise(); }
    static void TriggerWaveSurvivedAction(int waveCompleted) { instance().WaveSurvivedAction.Raise(waveCompleted); }
    static void TriggerLastWaveSurvivedAction() { instance().LastWaveSurvivedAction.Raise(); }
    static void TriggerGameGoalsInitialized() { instance().GameGoalsInitializedAction.Raise(); }
    // Publishers pass the total after the change, not the difference: going from 50 coins to 75
    // raises 75.
    static void TriggerNumCoinsChanged(int newVal) { instance().NumCoinsChangedAction.Raise(newVal); }
    static void TriggerNumSparksChanged(int newVal) { instance().NumSparksChangedAction.Raise(newVal); }
    static void TriggerNumCookiesChanged(int newVal) { instance().NumCookiesChangedAction.Raise(newVal); }
    // The three indices are all ints, so the compiler accepts them in any order; queue 1, goal 0,
    // criterion 2 must be passed as 1, 0, 2.
    static void TriggerCriteriaValueChanged(int queueIndex, int gameGoalIndex, int criteriaIndex,
                                            CriteriaChangedEffectType effectType) {
        instance().CriteriaValueChangedAction.Raise(queueIndex, gameGoalIndex, criteriaIndex, effectType);
    }
    static void TriggerGoalStatusChanged(int queueIndex, int gameGoalIndex) {
        instance().GoalStatusChangedAction.Raise(queueIndex, gameGoalIndex);
    }
    static void TriggerForceUpdateAllCriteriaDisplays() { instance().ForceUpdateAllCriteriaDisplaysAction.Raise(); }
    static void TriggerGameWon() { instance().GameWonAction.Raise(); }
    static void TriggerGameLost() { instance().GameLostAction.Raise(); }
    static void TriggerGoalAdvanced(int queueIndex) { instance().GoalAdvancedAction.Raise(queueIndex); }
    static void TriggerCookieJarHealthChanged(int newHealth) {
        instance().CookieJarHealthChangedAction.Raise(newHealth);
    }
    static void TriggerRequestAdvancePhase() { instance().RequestAdvancePhaseAction.Raise(); }
    static void TriggerLevelLoadedAction() { instance().LevelLoadedAction.Raise(); }
    // Column comes first, then row. Both are ints, so a swapped pair compiles and names another
    // cell.
    static void TriggerShowBuildMenu(int i, int j) { instance().ShowBuildMenuAction.Raise(i, j); }
    static void TriggerHideBuildMenu() { instance().HideBuildMenuAction.Raise(); }
    static void TriggerShowSellUpgradeMenu(int i, int j) { instance().ShowSellUpgradeMenuAction.Raise(i, j); }
    static void TriggerHideSellUpgradeMenu() { instance().HideSellUpgradeMenuAction.Raise(); }
    static void TriggerAddInterest() { instance().AddInterestAction.Raise(); }
    // Hiding is the show event raised with false, so its listeners must look at the flag.
    static void TriggerHideMenuDismissButton() { instance().ShowMenuDismissButtonAction.Raise(false); }
    static void TriggerOrientationChanged(platform::ScreenOrientation newOrientation) {
        instance().OrientationChangedAction.Raise(newOrientation);
    }
    static void TriggerHeartBombExploded() { instance().HeartBombExplodedAction.Raise(); }

    // The argument types fix what a listener receives. A change to them has to be made in the
    // trigger and in the listeners as well.
    Event<DoodadType> DoodadDestroyedAction;
    Event<> TowerBuiltAction;
    Event<TowerType> TowerUpgradedAction;
    Event<> TowerSoldAction;
    Event<int> WaveSurvivedAction;   // the wave just finished; endless levels only
    Event<> LastWaveSurvivedAction;  // normal levels only
    Event<> GameGoalsInitializedAction;
    Event<int> NumCoinsChangedAction;  // the new total
    Event<int> NumSparksChangedAction;
    Event<int> NumCookiesChangedAction;
    Event<int, int, int, CriteriaChangedEffectType> CriteriaValueChangedAction;  // queue, goal, criterion
    Event<int, int> GoalStatusChangedAction;                                     // queue, goal
    Event<> ForceUpdateAllCriteriaDisplaysAction;
    Event<> GameWonAction;
    Event<> GameLostAction;
    Event<int> GoalAdvancedAction;            // queue
    Event<int> CookieJarHealthChangedAction;  // the hit points that are left
    Event<> RequestAdvancePhaseAction;
    Event<> LevelLoadedAction;
    Event<int, int> ShowBuildMenuAction;  // column, row
    Event<> HideBuildMenuAction;
    Event<int, int> ShowSellUpgradeMenuAction;  // column, row
    Event<> HideSellUpgradeMenuAction;
    Event<> AddInterestAction;  // a wave has ended
    // The static trigger passes only false, so showing the button takes a direct raise of this
    // event with true.
    Event<bool> ShowMenuDismissButtonAction;
    Event<platform::ScreenOrientation> OrientationChangedAction;
    Event<> HeartBombExplodedAction;
};
