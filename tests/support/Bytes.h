#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

/// Spells out a binary file by hand, without any of the game's own writers.
class Bytes {
public:
    /// Pairs of hexadecimal digits, in file order: "00007A45".
    Bytes& Hex(std::string_view digits, int times = 1) {
        for (; times > 0; --times) {
            for (std::size_t i = 0; i < digits.size(); i += 2) {
                m_bytes += static_cast<char>(std::stoi(std::string{digits.substr(i, 2)}, nullptr, 16));
            }
        }
        return *this;
    }

    /// Little-endian 32-bit integers.
    Bytes& Ints(std::initializer_list<int> values, int times = 1) {
        for (; times > 0; --times) {
            for (int value : values) {
                for (int shift = 0; shift < 32; shift += 8) m_bytes += static_cast<char>(value >> shift);
            }
        }
        return *this;
    }

    const std::string& str() const { return m_bytes; }

private:
    std::string m_bytes;
};

/// A copy of `bytes` with another 32-bit integer at `offset`.
inline std::string Patched(std::string bytes, std::size_t offset, int value) {
    return bytes.replace(offset, 4, Bytes{}.Ints({value}).str());
}
