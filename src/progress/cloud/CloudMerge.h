#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "progress/cloud/CloudDocument.h"

/// Which side wins a world's levels, currency, orbs, perks and upgrades: the one that has restarted it more often.
enum class CloudDataMergeMode { UseCloud, UseHighest, UseLocal };

/// Merges the cloud's copy into the progress store, world by world, and saves it without queueing an upload.
class CloudMerge {
public:
    CloudMerge() { m_mergeModes.fill(CloudDataMergeMode::UseHighest); }

    // Both throw FormatError, having merged nothing, when any of the input cannot be read. False when the merge could
    // not be saved: then nothing of it is merged either.
    bool UpdateLocalSaveDataWithCloudFileJson(std::string_view cloudFileJson);
    bool UpdateSaveDataWithCloudObjects(const std::map<std::string, std::string>& objects);

private:
    bool Merge(const CloudDocument& cloud, bool fromHighest);
    void UpdateSaveDataWithCloudObjects_CurrencyData(const CurrenciesCloudData& cloud);
    void UpdateSaveDataWithCloudObjects_ProgressData(const GameProgressCloudData& cloud) const;
    void UpdateSaveDataWithCloudObjects_ShopAndUpgradesData(const ShopAndUpgradesCloudData& cloud) const;

    /// By world id - 1. A document without currencies is merged with the modes of the last that had them.
    std::array<CloudDataMergeMode, WorldCount::numWorlds> m_mergeModes{};
};
