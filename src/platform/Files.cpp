#include "platform/Files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include <SDL.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Log.h"
#include "platform/RunState.h"
#include "platform/StartupError.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDataFolderName = "roruze";
constexpr std::string_view kUnfinishedPrefix = ".saving-";
constexpr std::string_view kJournalHeader = "files saved together, 2\n";
/// Written before the journal had an end that shows it whole; a kill just before an update can leave one.
constexpr std::string_view kOlderJournalHeader = "files saved together, 1\n";
constexpr std::string_view kJournalCountEnd = " files";  // after the number of files, on the second line
constexpr std::size_t kJournalEndSize = 17;              // bytes: 16 hexadecimal digits and a line end
constexpr std::uint64_t kChecksumStart = 0xcbf29ce484222325;
constexpr std::uint64_t kChecksumPrime = 0x100000001b3;
constexpr mode_t kFileMode = 0644;
constexpr std::size_t kReadChunkSize = 16 * 1024;
/// Far more than any file that the game writes: the largest, a snapshot of a crowded board, has some tens of KB.
constexpr off_t kLargestFile = 16 * 1024 * 1024;  // bytes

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

/// Also a link to nothing, or a folder.
bool Exists(const fs::path& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

bool IsInDataFolder(const fs::path& file) {
    const fs::path& folder = RunState<FileState>().dataFolder;
    return !folder.empty() && (file.parent_path() / "").lexically_normal() == (folder / "").lexically_normal();
}

struct Unusable {
    int error;
    std::string_view why;
};

/// Whether what stands at a path cannot be one of the game's files, and why.
std::optional<Unusable> WhyUnusable(const struct stat& status) {
    if (S_ISDIR(status.st_mode)) return Unusable{EISDIR, "it is a folder"};
    if (!S_ISREG(status.st_mode)) return Unusable{EINVAL, "it is not a plain file"};
    if (status.st_size > kLargestFile) return Unusable{EFBIG, "it is far larger than any file that the game writes"};
    return std::nullopt;
}

/// Never waits: a FIFO in a file's place would otherwise hold the game until something opened its other end.
class Descriptor {
public:
    Descriptor(const fs::path& file, int flags)
        : m_number(::open(file.c_str(), flags | O_CLOEXEC | O_NONBLOCK, kFileMode)) {}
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

bool KeepAsideBecause(const fs::path& file, std::string_view why) {
    fs::path aside = file.string() + ".damaged";
    for (int number = 2; Exists(aside) || Unplaced(aside); ++number) {
        aside = fmt::format("{}.damaged{}", file.string(), number);
    }

    std::set<fs::path>& stillToKeepAside = RunState<FileState>().stillToKeepAside;
    if (Rename(file, aside)) {
        LogWarning("Kept {} aside as {}{}{}", file.string(), aside.filename().string(), why.empty() ? "" : ": ", why);
    } else if (errno != ENOENT) {
        Failure("keep aside", file);
        stillToKeepAside.insert(file);
        return false;
    }
    stillToKeepAside.erase(file);
    return true;
}

/// In the data folder, what cannot be one of the game's files is kept aside, so that it is neither read nor in the
/// way of a save, and errno is then ENOENT; elsewhere it is only refused.
bool IsUsable(const fs::path& file, const struct stat& status) {
    const std::optional<Unusable> unusable = WhyUnusable(status);
    if (!unusable) return true;
    if (IsInDataFolder(file)) {
        KeepAsideBecause(file, unusable->why);
        errno = ENOENT;
    } else {
        errno = unusable->error;
    }
    return false;
}

/// Keeps aside whatever stands in the place of one of the data folder's files and cannot be one.
void ClearTheWay(const fs::path& file) {
    struct stat status {};
    if (IsInDataFolder(file) && ::stat(file.c_str(), &status) == 0) IsUsable(file, status);
}

/// Reads no more than kLargestFile bytes, and never waits. Empty with errno ENOENT when there is no usable file.
std::optional<std::string> ReadBytes(const fs::path& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0 || !IsUsable(path, status)) return std::nullopt;
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen() || ::fstat(file.number(), &status) != 0 || !IsUsable(path, status)) return std::nullopt;
    std::string bytes;
    std::array<char, kReadChunkSize> chunk;
    while (bytes.size() <= static_cast<std::size_t>(kLargestFile)) {
        const ssize_t count = ::read(file.number(), chunk.data(), chunk.size());
        if (count == 0) return bytes;
        if (count < 0 && errno != EINTR) return std::nullopt;
        if (count > 0) bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    errno = EFBIG;  // it grew while it was read
    return std::nullopt;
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
    ClearTheWay(file);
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

fs::path JournalPath() {
    return DataFolder() / kSavedTogetherFileName;
}

/// FNV-1a, which any change of one byte changes.
std::uint64_t Checksum(std::string_view bytes) {
    std::uint64_t sum = kChecksumStart;
    for (const char byte : bytes) sum = (sum ^ static_cast<unsigned char>(byte)) * kChecksumPrime;
    return sum;
}

/// The last line of a journal, which shows that everything before it is there as it was written.
std::string JournalEnd(std::string_view before) {
    return fmt::format("{:016x}\n", Checksum(before));
}

std::string JournalText(const Contents& files) {
    std::string text = fmt::format("{}{}{}\n", kJournalHeader, files.size(), kJournalCountEnd);
    for (const auto& [file, bytes] : files) {
        text += fmt::format("{}\n{}\n", file.lexically_relative(DataFolder()).string(), bytes.size());
        text += bytes;
    }
    return text + JournalEnd(text);
}

/// Takes one line off the front of `text`.
std::optional<std::string_view> TakeLine(std::string_view& text) {
    const std::size_t end = text.find('\n');
    if (end == std::string_view::npos) return std::nullopt;
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    return line;
}

std::optional<std::size_t> ReadCount(std::string_view text) {
    std::size_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return count;
}

/// Files, each a name, a size and its bytes, that fill `text` exactly.
std::optional<Contents> ReadEntries(std::string_view text, std::optional<std::size_t> expectedCount) {
    Contents files;
    std::size_t count = 0;
    for (; !text.empty(); ++count) {
        const std::optional<std::string_view> name = TakeLine(text);
        if (!name || name->empty()) return std::nullopt;
        const std::optional<std::string_view> sizeLine = TakeLine(text);
        const std::optional<std::size_t> size = sizeLine ? ReadCount(*sizeLine) : std::nullopt;
        if (!size || *size > text.size()) return std::nullopt;
        const fs::path path(*name);
        if (path.is_absolute() || path.lexically_normal().string().starts_with("..")) return std::nullopt;
        files[DataFolder() / path] = std::string(text.substr(0, *size));
        text.remove_prefix(*size);
    }
    if (expectedCount && count != *expectedCount) return std::nullopt;
    return files;
}

/// Empty unless the journal is whole. One of the older kind cannot show that, but it was written whole, synced and
/// renamed into place as this one is, and a kill just before an update must not leave its files half in place.
std::optional<Contents> ReadJournal(std::string_view text) {
    if (text.starts_with(kOlderJournalHeader)) return ReadEntries(text.substr(kOlderJournalHeader.size()), {});
    if (!text.starts_with(kJournalHeader) || text.size() < kJournalHeader.size() + kJournalEndSize) return std::nullopt;
    const std::string_view end = text.substr(text.size() - kJournalEndSize);
    text.remove_suffix(kJournalEndSize);
    if (end != JournalEnd(text)) return std::nullopt;
    text.remove_prefix(kJournalHeader.size());
    const std::optional<std::string_view> countLine = TakeLine(text);
    if (!countLine || !countLine->ends_with(kJournalCountEnd)) return std::nullopt;
    const std::optional<std::size_t> count =
        ReadCount(countLine->substr(0, countLine->size() - kJournalCountEnd.size()));
    return count ? ReadEntries(text, count) : std::nullopt;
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

/// A journal that cannot be read may hold the only whole version of its files, so the game does not start without it.
void TakeUpJournal() {
    RunState<Together>() = {};
    const fs::path journal = JournalPath();
    const std::optional<std::string> text = ReadBytes(journal);
    if (!text && errno == ENOENT) return;
    if (!text) {
        throw StartupError(
            fmt::format("cannot read {}: {}. It holds saves that are not all in place yet: let the game "
                        "read it, or move it away to go on without them, and start again",
                        journal.string(), std::strerror(errno)));
    }
    std::optional<Contents> files = ReadJournal(*text);
    if (!files) {
        KeepAsideBecause(journal, "it is not whole, so none of the files in it was put in place");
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
    try {
        TakeUpJournal();
    } catch (const StartupError&) {
        RunState<FileState>().dataFolder.clear();  // so that nothing replaces the journal
        throw;
    }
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
    ClearTheWay(file);
    std::error_code error;
    return fs::exists(file, error);
}

std::optional<std::string> ReadFile(const fs::path& path) {
    if (const std::string* bytes = Unplaced(path)) return *bytes;
    std::optional<std::string> bytes = ReadBytes(path);
    if (!bytes && errno != ENOENT) Failure("read", path);
    return bytes;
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
    ClearTheWay(path);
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
    return KeepAsideBecause(file, "");
}

void FailFileOperations(int nth, int count) {
    RunState<Fault>() = {.operationsUntilFailure = nth, .failuresLeft = count};
}

bool FileOperationHasFailed() {
    return RunState<Fault>().hasStruck;
}

}  // namespace platform
