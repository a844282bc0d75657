#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, held as strings of bytes. Apart from SetDataFolder nothing here throws: a failure is logged and
/// shows in the result.
namespace platform {

/// Makes `folder` the data folder, creating it if need be, and finishes what SaveTogether left unfinished there. Throws
/// StartupError when the folder cannot be written, or when what SaveTogether left cannot be read.
void SetDataFolder(const std::filesystem::path& folder);
/// Where this user's saves go unless another folder is asked for. Throws StartupError when there is no such place.
std::filesystem::path DefaultDataFolder();
/// Where saves and preferences live. Using it before SetDataFolder is a programming error.
const std::filesystem::path& DataFolder();
/// A file in the data folder. "/tu_1001.dat" and "tu_1001.dat" name the same file.
std::filesystem::path DataPath(std::string_view name);

/// The game's read-only data (levels/, fonts/, assets/): share/roruze beside the program's bin/.
const std::filesystem::path& ShippedFolder();
void SetShippedFolder(const std::filesystem::path& folder);

/// In the data folder, whatever stands in a file's place and cannot be one of the game's files (a folder, a FIFO, a
/// file far larger than any that the game writes) is kept aside by every function here that meets it, and so is
/// neither read, nor waited on, nor in the way of a save.
bool FileExists(const std::filesystem::path& file);
/// Empty when the file is missing (which is not logged) or cannot be read. Never reads a file far larger than any
/// that the game writes.
std::optional<std::string> ReadFile(const std::filesystem::path& path);
/// The names of the files in a folder, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& folder);

/// Replaces a file so that a full disk or a kill at any moment leaves all of the old content or all of the new.
bool SaveFile(const std::filesystem::path& file, std::string_view bytes);
/// The data folder's file in which SaveTogether keeps what is not yet in place.
inline constexpr std::string_view kSavedTogetherFileName = "saved-together.dat";
/// Runs `saves`, holding back every SaveFile that it makes (reads see them meanwhile), and then replaces those
/// files as one: a kill or a failure at any moment leaves all of them old or all of them new. Returns whether they
/// were saved; false leaves every file as it was. Inside another, it is part of the outer one.
bool SaveTogether(const std::function<void()>& saves);
/// For logs. Creates the file when it is missing.
bool AppendToFile(const std::filesystem::path& path, std::string_view bytes);
/// True when the file is gone afterwards, also if it never existed. SaveTogether cannot hold a deletion back.
bool DeleteFile(const std::filesystem::path& file);
/// Moves a damaged file to "NAME.damaged" (or "NAME.damaged2", ...) so that no later save overwrites it. If the
/// move fails, saving or deleting the file is refused until it succeeds.
bool KeepAside(const std::filesystem::path& file);

/// For tests: of the system calls that change files from now on, the `nth` (from 1) and the `count` - 1 after it
/// fail as on a full disk. A count of 0 ends the fault.
void FailFileOperations(int nth, int count = 1);
/// Whether the fault set by FailFileOperations has struck.
bool FileOperationHasFailed();

}  // namespace platform
