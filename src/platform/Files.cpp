#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/StartupError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "roruze";
constexpr std::string_view kUnfinishedPrefix = ".saving-";
constexpr std::string_view kJournalHeader = "files saved together, 1\n";
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunkSize = 16 * 1024;

using SdlString = std::unique_ptr<char, decltype(&SDL_free)>;

struct FileState {
    fs::path dataFolder;
    fs::path shippedFolder;
    std::set<fs::path> stillToKeepAside;
};

using Contents = std::map<fs::path, std::string>;

/// Files saved together are first written whole into one journal, and only then in their places. The journal's
/// landing is the moment at which they all change: until it is removed, what it holds is what the files hold, at
/// the next start too, which carries it out again. A later save of one of its files goes into it, so that it is
/// never carried out over something newer.
struct Together {
    std::optional<Contents> held;  // while SaveTogether runs
    Contents pending;              // of a journal on disk, not yet wholly carried out
};

struct Fault {
    int operationsUntilFailure = 0;
    int failuresLeft = 0;
    bool hasStruck = false;
};

/// Asked before each system call that changes a file. Sets errno when it says no.
bool MayOperate() {
    Fault& fault = RunState<Fault>();
    if (fault.failuresLeft == 0 || --fault.operationsUntilFailure > 0) return true;
    --fault.failuresLeft;
    fault.hasStruck = true;
    errno = ENOSPC;
    return false;
}

/// Logs errno's reason, and is false.
bool Failure(std::string_view action, const fs::path& file) {
    LogError("Cannot {} {}: {}", action, file.string(), std::strerror(errno));
    return false;
}

class Descriptor {
public:
    Descriptor(const fs::path& file, int flags) : m_number(::open(file.c_str(), flags | O_CLOEXEC, kFileMode)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        const int reason = errno;
        if (IsOpen()) Close();
        errno = reason;
    }

    bool IsOpen() const { return m_number >= 0; }
    int number() const { return m_number; }
    bool Close() { return ::close(std::exchange(m_number, -1)) == 0; }

private:
    int m_number;
};

bool WriteAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = MayOperate() ? ::write(file.number(), bytes.data(), bytes.size()) : -1;
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    if (!MayOperate()) return false;
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return file.IsOpen() && WriteAll(file, bytes) && MayOperate() && ::fsync(file.number()) == 0 && MayOperate() &&
           file.Close();
}

bool Rename(const fs::path& from, const fs::path& to) {
    if (!MayOperate() || ::rename(from.c_str(), to.c_str()) != 0) return false;
    // The file is whole either way, so a file system that cannot sync folders is no reason to report failure.
    const Descriptor folder(to.has_parent_path() ? to.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.number());
    return true;
}

/// Each process has its own, so that two copies of the game never write into one file.
fs::path UnfinishedFileIn(const fs::path& folder) {
    return folder / fmt::format("{}{}", kUnfinishedPrefix, ::getpid());
}

void RemoveUnfinishedFiles(const fs::path& folder) {
    for (const std::string& name : ListFiles(folder)) {
        if (name.starts_with(kUnfinishedPrefix)) ::unlink((folder / name).c_str());
    }
}

bool MayReplace(const fs::path& file) {
    return !RunState<FileState>().stillToKeepAside.contains(file) || KeepAside(file);
}

bool Replace(const fs::path& file, std::string_view bytes) {
    if (!MayReplace(file)) return false;
    const fs::path unfinished = UnfinishedFileIn(file.parent_path());
    if (WriteAndSync(unfinished, bytes) && Rename(unfinished, file)) return true;
    Failure("save", file);
    ::unlink(unfinished.c_str());
    return false;
}

const std::string* Find(const Contents& files, const fs::path& file) {
    const auto found = files.find(file);
    return found == files.end() ? nullptr : &found->second;
}

/// The bytes of a file that are saved but not yet in its place, if any.
const std::string* Unplaced(const fs::path& file) {
    const Together& together = RunState<Together>();
    const std::string* held = together.held ? Find(*together.held, file) : nullptr;
    return held ? held : Find(together.pending, file);
}

fs::path JournalPath() {
    return DataFolder() / kSavedTogetherFileName;
}

std::string JournalText(const Contents& files) {
    std::string text{kJournalHeader};
    for (const auto& [file, bytes] : files) {
        text += fmt::format("{}\n{}\n", file.lexically_relative(DataFolder()).string(), bytes.size());
        text += bytes;
    }
    return text;
}

std::optional<Contents> ReadJournal(std::string_view text) {
    if (!text.starts_with(kJournalHeader)) return std::nullopt;
    text.remove_prefix(kJournalHeader.size());
    Contents files;
    while (!text.empty()) {
        const std::size_t nameEnd = text.find('\n');
        if (nameEnd == 0 || nameEnd == std::string_view::npos) return std::nullopt;
        const std::size_t sizeEnd = text.find('\n', nameEnd + 1);
        if (sizeEnd == std::string_view::npos) return std::nullopt;
        std::size_t size = 0;
        const char* const sizeText = text.data() + nameEnd + 1;
        const auto [end, error] = std::from_chars(sizeText, text.data() + sizeEnd, size);
        if (error != std::errc{} || end != text.data() + sizeEnd || size > text.size() - sizeEnd - 1)
            return std::nullopt;
        const fs::path name(text.substr(0, nameEnd));
        if (name.is_absolute() || name.lexically_normal().string().starts_with("..")) return std::nullopt;
        files[DataFolder() / name] = std::string(text.substr(sizeEnd + 1, size));
        text.remove_prefix(sizeEnd + 1 + size);
    }
    return files;
}

/// What fails is left in the journal, for the next save of one of its files or the next start.
void CarryOutJournal() {
    Contents& pending = RunState<Together>().pending;
    bool isWhole = true;
    for (const auto& [file, bytes] : pending) isWhole = Replace(file, bytes) && isWhole;
    if (isWhole && ((MayOperate() && ::unlink(JournalPath().c_str()) == 0) || errno == ENOENT)) pending.clear();
}

bool SaveInJournal(Contents files) {
    Contents& pending = RunState<Together>().pending;
    files.insert(pending.begin(), pending.end());  // keeps the newer bytes
    if (!Replace(JournalPath(), JournalText(files))) return false;
    pending = std::move(files);
    CarryOutJournal();
    return true;
}

void TakeUpJournal() {
    RunState<Together>() = {};
    const fs::path journal = JournalPath();
    const auto text = ReadFile(journal);
    if (!text) return;
    auto files = ReadJournal(*text);
    if (!files) {
        LogError("{} is not a list of files", journal.string());
        KeepAside(journal);
        return;
    }
    RunState<Together>().pending = std::move(*files);
    CarryOutJournal();
}

}  // namespace

void SetDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && ::access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) {
        throw StartupError(fmt::format("cannot write to the data folder {}: {}", folder.string(), error.message()));
    }
    RemoveUnfinishedFiles(folder);
    RunState<FileState>().dataFolder = fs::absolute(folder);
    TakeUpJournal();
}

fs::path DefaultDataFolder() {
    const SdlString folder(SDL_GetPrefPath(nullptr, kDataFolderName), SDL_free);
    if (!folder) throw StartupError(fmt::format("cannot make a data folder: {}", SDL_GetError()));
    return folder.get();
}

const fs::path& DataFolder() {
    const fs::path& folder = RunState<FileState>().dataFolder;
    if (folder.empty()) throw std::logic_error("The data folder has not been set");
    return folder;
}

fs::path DataPath(std::string_view name) {
    return DataFolder() / fs::path(name).relative_path();
}

const fs::path& ShippedFolder() {
    fs::path& folder = RunState<FileState>().shippedFolder;
    if (folder.empty()) {
        const SdlString programFolder(SDL_GetBasePath(), SDL_free);
        folder = (fs::path(programFolder ? programFolder.get() : ".") / "../share/roruze").lexically_normal();
    }
    return folder;
}

void SetShippedFolder(const fs::path& folder) {
    RunState<FileState>().shippedFolder = folder;
}

bool FileExists(const fs::path& file) {
    if (Unplaced(file)) return true;
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    if (const std::string* bytes = Unplaced(path)) return *bytes;
    const Descriptor file(path, O_RDONLY);
    std::string bytes;
    std::array<char, kReadChunkSize> chunk;
    while (file.IsOpen()) {
        const ssize_t count = ::read(file.number(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) break;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    if (errno != ENOENT) Failure("read", path);
    return std::nullopt;
}

std::vector<std::string> ListFiles(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        std::error_code ignored;
        if (entry->is_regular_file(ignored)) names.push_back(entry->path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool SaveFile(const fs::path& file, std::string_view bytes) {
    Together& together = RunState<Together>();
    if (together.held) {
        (*together.held)[file] = bytes;
        return true;
    }
    if (together.pending.contains(file)) return SaveInJournal({{file, std::string(bytes)}});
    return Replace(file, bytes);
}

bool SaveTogether(const std::function<void()>& saves) {
    std::optional<Contents>& held = RunState<Together>().held;
    if (held) {
        saves();
        return true;
    }
    held.emplace();
    try {
        saves();
    } catch (...) {
        held.reset();
        throw;
    }
    Contents files = std::move(*held);
    held.reset();
    return files.empty() || SaveInJournal(std::move(files));
}

bool AppendToFile(const fs::path& path, std::string_view bytes) {
    Descriptor file(path, O_WRONLY | O_CREAT | O_APPEND);
    return (file.IsOpen() && WriteAll(file, bytes) && file.Close()) || Failure("append to", path);
}

bool DeleteFile(const fs::path& file) {
    Together& together = RunState<Together>();
    if (together.held) throw std::logic_error("Files saved together cannot be deleted");
    if (together.pending.contains(file)) CarryOutJournal();
    if (together.pending.contains(file) || !MayReplace(file)) return false;
    return (MayOperate() && ::unlink(file.c_str()) == 0) || errno == ENOENT || Failure("delete", file);
}

bool KeepAside(const fs::path& file) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged{}", file.string(), number);

    std::set<fs::path>& stillToKeepAside = RunState<FileState>().stillToKeepAside;
    if (Rename(file, aside)) {
        LogWarning("Kept {} aside as {}", file.string(), aside.filename().string());
    } else if (errno != ENOENT) {
        Failure("keep aside", file);
        stillToKeepAside.insert(file);
        return false;
    }
    stillToKeepAside.erase(file);
    return true;
}

void FailFileOperations(int nth, int count) {
    RunState<Fault>() = {.operationsUntilFailure = nth, .failuresLeft = count};
}

bool FileOperationHasFailed() {
    return RunState<Fault>().hasStruck;
}

}  // namespace platform
