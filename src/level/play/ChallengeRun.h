#pragma once

class Zi2GameManager;

/// The star or mastery challenge that the running level belongs to. The store keeps the run itself.
class ChallengeRun {
public:
    explicit ChallengeRun(Zi2GameManager& game) : m_game(game) {}

    void StartNextChallengeModeLevel(int numStarsEarnedSoFar) const;
    /// After the last level it shows the run's final dialog instead.
    void StartNextMasteryChallengeModeLevel(int numStarsEarnedSoFar) const;
    /// Leaves a run of either kind to be resumed from world select.
    void SaveAndQuitChallengeMode() const;
    /// Gives a run of either kind up.
    void EndChallengeMode() const;

    /// How many levels into its run this one is, from 1; -1 outside a challenge.
    int ChallengeLevel() const;

    // These do nothing outside a challenge.
    void ShowInstructionsAtStartOfRun() const;
    /// With the stars of the run so far and those of this level's goals.
    void UpdateHighScore() const;
    void MarkNotInProgress() const;

private:
    Zi2GameManager& m_game;
};
