/*
 * Loads the whole JSON map on first use in a run and answers later reads from memory, while each
 * write changes the map and then saves all of it again.
 */
#include "platform/Preferences.h"

#include <map>

#include <nlohmann/json.hpp>

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/RunState.h"

namespace platform {
namespace {

constexpr std::string_view kFileName = "preferences.json";

using Values = std::map<std::string, std::string>;

Values ReadValues() {
    const std::filesystem::path file = DataPath(kFileName);
    if (!FileExists(file)) return {};
    try {
        // A file that cannot be read becomes empty text, which the parser rejects, so it ends in
        // the catch below like damaged JSON.
        return nlohmann::json::parse(ReadFile(file).value_or("")).get<Values>();
    } catch (const nlohmann::json::exception& error) {
        LogError("{}: {}", file.string(), error.what());
        KeepAside(file);
        return {};
    }
}

struct Store {
    Values values = ReadValues();
};

}  // namespace

std::string GetPreference(std::string_view key, std::string_view whenAbsent) {
    const Values& values = RunState<Store>().values;
    const auto found = values.find(std::string(key));
    return found == values.end() ? std::string(whenAbsent) : found->second;
}

bool SetPreference(std::string_view key, std::string_view value) {
    Values& values = RunState<Store>().values;
    values[std::string(key)] = value;
    // The replace handler writes U+FFFD for bytes that are not valid UTF-8, where the default one
    // would throw.
    const std::string text = nlohmann::json(values).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
    return SaveFile(DataPath(kFileName), text);
}

}  // namespace platform
