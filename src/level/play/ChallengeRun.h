#pragma once

class Zi2GameManager;

/// The star or mastery challenge that the running level belongs to. The store keeps the run itself.
class ChallengeRun {
public:
    explicit ChallengeRun(Zi2GameManager& game) : m_game(game) {}

    void StartNextChallengeModeLevel(int numStarsEarnedSoFar) const;
    /// After the last level it shows the run's final dialog instead.
    void StartNextMasteryChallengeModeLevel(int numStarsEarnedSoFar) const;
    /// Leaves a run of either kind to be resumed from world select. A run whose level is over has nothing to resume,
    /// and leaving it ends it.
    void SaveAndQuitChallengeMode() const;
    /// Gives a run of either kind up.
    void EndChallengeMode() const;
    /// Saves the end of the running level's run with its high score and without its game, all or nothing, so that a
    /// stop can neither resume a level that is over nor start a new run before this one's stars count. Outside a
    /// challenge it clears the game. False, with nothing changed, when it could not be saved.
    bool SaveEnd() const;

    /// How many levels into its run this one is, from 1; -1 outside a challenge.
    int ChallengeLevel() const;

    // These do nothing outside a challenge.
    void ShowInstructionsAtStartOfRun() const;
    /// With the stars of the run so far and those of this level's goals.
    void UpdateHighScore() const;

private:
    void MarkNotInProgress() const;
    /// The level is lost, or it is the last of a mastery run and won.
    bool IsRunOver() const;
    bool IsLastLevelOfMasteryRun() const;

    Zi2GameManager& m_game;
};
