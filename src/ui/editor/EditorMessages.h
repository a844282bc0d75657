#pragma once

#include <string_view>

/// Says in the shared message dialog what went wrong, and why.
void ShowEditorError(std::string_view what, std::string_view why);
