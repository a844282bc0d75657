#pragma once

#include <string>
#include <string_view>

/// The "mailto:" link of a support request: room to write, then the device, the player and their running challenges.
std::string SupportMailLink(std::string_view supportAddress);

/// Percent-encodes a subject or body.
std::string MyEscapeURL(std::string_view text);
