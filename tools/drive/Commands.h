#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

class Driver;

/// Runs one line of a script; a blank line or a # comment does nothing. Throws DriveError.
void RunCommand(Driver& driver, std::string_view line, std::ostream& output);

/// The commands, one to a line.
std::string CommandHelp();
