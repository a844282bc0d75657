#pragma once

#include <string>
#include <string_view>

#include "progress/GameProgress.h"

/// Reads versions 1 and 2. Throws FormatError.
GameProgress ReadProgressFile(std::string_view bytes);

/// Writes version 2.
std::string WriteProgressFile(const GameProgress& progress);
