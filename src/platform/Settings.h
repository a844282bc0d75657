#pragma once

#include <filesystem>
#include <string>

namespace platform {

/// The addresses that whoever ships the game chooses. None has a default: an empty one is not set, and whatever
/// needs it is hidden or off.
struct Settings {
    std::string supportAddress{};          // e-mail
    std::string levelSubmissionAddress{};  // e-mail
    std::string termsOfServiceUrl{};
    std::string privacyPolicyUrl{};
    std::string backendUrl{};
    std::string newsServerUrl{};
    std::string backendTitleId{};
};

/// Reads a TOML settings file. Throws StartupError, saying where the file is wrong.
Settings ReadSettings(const std::filesystem::path& file);

const Settings& CurrentSettings();
void SetSettings(Settings settings);

}  // namespace platform
