#pragma once

#include <array>
#include <cstddef>
#include <type_traits>

/// The number under which an enumeration member is stored.
template <class Enum>
requires std::is_enum_v<Enum>
constexpr int ToInt(Enum value) {
    return static_cast<int>(value);
}

/// A table with one entry for each member of an enumeration.
template <class Enum, class T, int Count>
struct EnumArray {
    std::array<T, static_cast<std::size_t>(Count)> entries{};

    constexpr T& operator[](Enum key) { return entries.at(static_cast<std::size_t>(key)); }
    constexpr const T& operator[](Enum key) const { return entries.at(static_cast<std::size_t>(key)); }
};
