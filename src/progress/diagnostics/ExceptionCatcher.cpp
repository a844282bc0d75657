/*
 * Appends each logged exception to a file and shows it in the panel, which can also show the whole
 * file or be cleared along with it.
 */
#include "progress/diagnostics/ExceptionCatcher.h"

#include "core/data/SaveFileNames.h"
#include "platform/Files.h"
#include "progress/diagnostics/ExceptionPanel.h"

void ExceptionCatcher::ShowExceptionLog() const {
    const std::filesystem::path file = platform::DataPath(kExceptionLogFilename);
    if (!platform::FileExists(file)) platform::SaveFile(file, "");
    Show(platform::ReadFile(file).value_or(""));
}

void ExceptionCatcher::ClearLog() const {
    // The panel is emptied only once the file has been, so the two do not disagree after a failed
    // write.
    if (platform::SaveFile(platform::DataPath(kExceptionLogFilename), "")) exceptionPanel->SetExceptionText("");
}

void ExceptionCatcher::OnCreate() {
    m_hook.emplace([this](const platform::LogEntry& entry) { HandleLogMessage(entry); });
}

void ExceptionCatcher::HandleLogMessage(const platform::LogEntry& entry) const {
    if (entry.type != platform::LogType::Exception) return;
    const std::string report = fmt::format("{}\n{}", entry.message, entry.stackTrace);
    Log("{}", report);
    platform::AppendToFile(platform::DataPath(kExceptionLogFilename), report + "\n\n\n");
    Show(report);
}

void ExceptionCatcher::Show(std::string_view text) const {
    // Without a panel nothing is shown, but HandleLogMessage has already written its report to the
    // file.
    if (!exceptionPanel) return;
    exceptionPanel->Object().SetActive(true);
    exceptionPanel->SetExceptionText(text);
}
