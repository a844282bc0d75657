#pragma once

#include <filesystem>
#include <ostream>

/// Prints the e-mail text of a binary level file or, for a name ending in .txt, of an e-mail text.
/// Returns the program's exit code.
int ShowLevel(const std::filesystem::path& file, std::ostream& out, std::ostream& errors);
