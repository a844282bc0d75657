#pragma once

// Checked reading of JSON values, for the sources that read records. Each throws a FormatError that names the key.

#include <cmath>
#include <concepts>
#include <cstdint>
#include <string_view>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/data/Binary.h"

/// Lets one list of a record's fields serve for writing a const record and for reading into another.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

inline void ExpectJson(bool holds, std::string_view key, std::string_view what) {
    if (!holds) throw FormatError(fmt::format("{} is not {}", key, what));
}

template <class Integer>
Integer ReadInteger(const nlohmann::json& node, std::string_view key) {
    ExpectJson(node.is_number_integer(), key, "an integer");
    const bool fits = node.is_number_unsigned() ? std::in_range<Integer>(node.get<std::uint64_t>())
                                                : std::in_range<Integer>(node.get<std::int64_t>());
    ExpectJson(fits, key, "in range");
    return node.get<Integer>();
}

inline float ReadFloat(const nlohmann::json& node, std::string_view key) {
    ExpectJson(node.is_number(), key, "a number");
    const auto value = static_cast<float>(node.get<double>());
    ExpectJson(std::isfinite(value), key, "in range");
    return value;
}
