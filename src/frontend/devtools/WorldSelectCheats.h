#pragma once

/// The developer buttons of world select, which put the player's progress into known states.
class WorldSelectCheats {
public:
    /// As a new player's, but with every permanent upgrade at level 1.
    static void Cheat_ResetGame();
    /// Three stars on the first 18 or 20 levels of every world, and permanent upgrades of that level.
    static void Cheat_Unlock18() { CompleteEveryWorldUpTo(18); }
    static void Cheat_Unlock20() { CompleteEveryWorldUpTo(20); }
    static void Cheat_SetTowersTo100();
    static void Cheat_CompleteTutorial();
    /// Leaves world 7 in the state that the cloud merge repairs: complete, but with no stars on its first level.
    static void Cheat_World7Bug();
    static void Cheat_Money();

    static void Cheat_TestFullSignInWithApple();
    static void OpenPlayfabTestScene();

    /// Writes the three files, and tells the cloud nothing.
    static void SaveAllTheThings();

private:
    static void CompleteEveryWorldUpTo(int lastPosition);
};
