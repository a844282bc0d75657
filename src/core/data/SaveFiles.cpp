/*
 * Reads and writes whole save files in the data folder, turning a FormatError during loading into
 * a log entry, a file kept aside and a false result.
 */
#include "core/data/SaveFiles.h"

#include "core/data/Binary.h"
#include "platform/Files.h"
#include "platform/Log.h"

bool LoadSaveFile(std::string_view name, const std::function<void(std::string_view bytes)>& read) {
    const auto file = platform::DataPath(name);
    // A missing file is an ordinary case, so nothing is logged here.
    if (!platform::FileExists(file)) return false;
    try {
        const auto bytes = platform::ReadFile(file);
        if (!bytes) throw FormatError("the file cannot be opened");
        read(*bytes);
        return true;
    } catch (const FormatError& error) {
        // Exceptions of other types pass through to the caller.
        platform::LogError("{}: {}", file.filename().string(), error.what());
        platform::KeepAside(file);
        return false;
    }
}

bool WriteSaveFile(std::string_view name, std::string_view bytes) {
    return platform::SaveFile(platform::DataPath(name), bytes);
}
