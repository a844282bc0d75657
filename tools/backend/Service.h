#pragma once

#include <filesystem>
#include <string>

namespace backend {

/// Answers the game until the process is ended, which is safe at any moment. Prints the address once it listens;
/// port 0 takes a free one. docs/online.md has the protocol.
void Serve(const std::filesystem::path& dataFolder, const std::string& host, int port);

}  // namespace backend
