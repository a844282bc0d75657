#pragma once

#include "engine/Prelude.h"
#include "progress/cloud/CloudSave.h"

/// Logs what would be uploaded as the cloud save.
class RoruzePlayfabTest final : public Component {
public:
    static constexpr std::string_view kSceneName = "PlayfabTestScene";

    static void TestGenerateSaveData() { LogWarning("SAVE DATA IS: {}", GenerateFullSaveDataJson()); }
};
