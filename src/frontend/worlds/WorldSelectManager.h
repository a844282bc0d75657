#pragma once

#include "frontend/IslandStripScreen.h"

/// The hub of the game: the worlds' islands, and every way out of them.
class WorldSelectManager final : public IslandStripScreen {
public:
    WorldSelectManager();

    static void OnTapWorld(int worldId);
    static void OnOpenUpgradeDialog(int worldId);
    static void OnOpenShopDialog(int worldId);
    /// Each of these two resumes the world's run if it has one, and starts a new one otherwise.
    static void OnTapStartChallengeMode(int worldId);
    static void OnTapStartMasteryChallengeMode(int worldId);
    static void OnTapPrestige(int worldId);
    static void OnOpenSettingsDialog();
    static void OpenLevelEditor();
    /// There is nothing before the hub, so it is loaded anew.
    static void OnBackTapped();

    /// Sets every island up again, the hidden ones too.
    void OnCloudDataReceived();

private:
    void OnStart() override;
    void OnUpdate() override;
    void LayOut(LinearLayout& strip, bool portrait) override;
};
