#pragma once

#include <string>

struct FuzzTarget;

/// Changes some of the input's values to small or extreme ones, keeping only the changes that the reader accepts.
/// Playing an input costs a thousand times as much as reading it, so each that is played should differ in many places.
std::string MutateValues(const FuzzTarget& target, std::string input, unsigned seed);
