/*
 * Reads the settings file strictly and keeps the settings of the run. Parse turns the file into a
 * TOML table, and ReadSettings matches each top-level key against one list of entries; whatever
 * does not fit ends in Refuse, which throws. Reading does not put settings in force: that takes
 * SetSettings.
 */
#include "platform/Settings.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "platform/Files.h"
#include "platform/RunState.h"
#include "platform/StartupError.h"

namespace platform {
namespace {

// Ties a key in the file to the member it fills, so a new setting needs a field and a line in
// kEntries, but no parsing code.
struct Entry {
    std::string_view key;
    std::string Settings::*field;
};

constexpr std::array kEntries{
    Entry{"support_address", &Settings::supportAddress},
    Entry{"level_submission_address", &Settings::levelSubmissionAddress},
    Entry{"terms_of_service_url", &Settings::termsOfServiceUrl},
    Entry{"privacy_policy_url", &Settings::privacyPolicyUrl},
    Entry{"backend_url", &Settings::backendUrl},
    Entry{"backend_title_id", &Settings::backendTitleId},
    Entry{"news_server_url", &Settings::newsServerUrl},
};

[[noreturn]] void Refuse(const std::filesystem::path& file, const toml::source_region& where, std::string_view why) {
    const std::string line = where.begin ? fmt::format(" line {}:", where.begin.line) : "";
    throw StartupError(fmt::format("{}:{} {}", file.string(), line, why));
}

toml::table Parse(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) Refuse(file, {}, "no such settings file");
    const std::optional<std::string> text = ReadFile(file);
    if (!text) Refuse(file, {}, "the settings file cannot be read");
    try {
        return toml::parse(*text, file.string());
    } catch (const toml::parse_error& parseError) {
        Refuse(file, parseError.source(), parseError.description());
    }
}

}  // namespace

Settings ReadSettings(const std::filesystem::path& file) {
    Settings settings;
    for (const auto& [key, value] : Parse(file)) {
        const std::string_view name = key.str();
        const auto entry = std::find_if(kEntries.begin(), kEntries.end(), [&](Entry e) { return e.key == name; });
        // A misspelt key stops here instead of leaving its setting silently empty. A key that is
        // absent from the file raises no error.
        if (entry == kEntries.end()) Refuse(file, value.source(), fmt::format("unknown setting {}", name));
        if (!value.is_string()) Refuse(file, value.source(), fmt::format("{} must be a text in quotes", name));
        settings.*entry->field = value.as_string()->get();
    }
    return settings;
}

const Settings& CurrentSettings() {
    return RunState<Settings>();
}

void SetSettings(Settings settings) {
    // Assigns in place, so a reference taken earlier from CurrentSettings shows the new values.
    RunState<Settings>() = std::move(settings);
}

}  // namespace platform
