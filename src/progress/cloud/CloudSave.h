#pragma once

// The progress store as the cloud holds it.

#include <string>

std::string GenerateGameProgressCloudJson();
std::string GenerateShopAndUpgradesCloudJson();
std::string GenerateCurrenciesCloudJson();
/// The whole document, which every upload carries.
std::string GenerateFullSaveDataJson();
