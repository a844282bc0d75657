/*
 * Fills goal criteria by kind and rebuilds them in a clean form. Each builder writes the kind and
 * the fields that belong to it and returns the same object, so a call can be chained or returned
 * directly. Normalized runs the matching builder on a fresh object, which makes the builders the
 * one place that says which fields a kind has.
 */
#include "core/levels/GameGoal.h"

using enum GameGoalCriteriaTypeV2;

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsDestroyDoodads(DoodadType doodadType, int targetValue) {
    m_criteriaType = destroyDoodads;
    m_doodadType = doodadType;
    m_targetValue = targetValue;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsBuildTowers(TowerType towerType, int towerLevel,
                                                                  int targetValue) {
    m_criteriaType = buildTower;
    m_towerType = towerType;
    m_towerLevel = towerLevel;
    m_targetValue = targetValue;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsUpgradeTowers(TowerType towerType, int targetValue) {
    m_criteriaType = upgradeTower;
    m_towerType = towerType;
    m_targetValue = targetValue;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsSurviveWave(int targetValue) {
    m_criteriaType = surviveWave;
    m_targetValue = targetValue;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsKeepCookies(int targetValue) {
    m_criteriaType = keepCookies;
    m_targetValue = targetValue;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsDontBuildTower(TowerType towerType) {
    m_criteriaType = dontBuildTower;
    m_towerType = towerType;
    // The target is fixed at 1, so IsComplete holds from a current value of 1 on, and 0 still
    // counts as open.
    m_targetValue = 1;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsDontDestroyDoodad(DoodadType doodadType) {
    m_criteriaType = dontDestroyDoodad;
    m_doodadType = doodadType;
    m_targetValue = 1;
    return *this;
}

GameGoalCriteriaV2& GameGoalCriteriaV2::InitCriteriaAsTimer(float duration) {
    m_criteriaType = timer;
    m_duration = duration;
    m_targetValue = 1;
    return *this;
}

GameGoalCriteriaV2 GameGoalCriteriaV2::Normalized() const {
    // Starting from defaults is what drops stray values. An upgradeTower criterion stored with a
    // tower level of 3 comes out with level 0, and two criteria that differ only in such unused
    // fields become equal.
    GameGoalCriteriaV2 fresh;
    switch (m_criteriaType) {
        case destroyDoodads: return fresh.InitCriteriaAsDestroyDoodads(m_doodadType, m_targetValue);
        case buildTower: return fresh.InitCriteriaAsBuildTowers(m_towerType, m_towerLevel, m_targetValue);
        case upgradeTower: return fresh.InitCriteriaAsUpgradeTowers(m_towerType, m_targetValue);
        case surviveWave: return fresh.InitCriteriaAsSurviveWave(m_targetValue);
        case keepCookies: return fresh.InitCriteriaAsKeepCookies(m_targetValue);
        case dontBuildTower: return fresh.InitCriteriaAsDontBuildTower(m_towerType);
        case dontDestroyDoodad: return fresh.InitCriteriaAsDontDestroyDoodad(m_doodadType);
        // The stored target is not passed on here, nor for the two "dont" kinds; a timer stored
        // with target 5 comes out with 1.
        case timer: return fresh.InitCriteriaAsTimer(m_duration);
        // An unknown kind is not kept either: the result has the default kind.
        default: return fresh;
    }
}
