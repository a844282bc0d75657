#pragma once

#include <string>
#include <string_view>

/// The "mailto:" link that opens a new e-mail. All three parts are percent-encoded.
std::string MailLink(std::string_view recipient, std::string_view subject, std::string_view body);
