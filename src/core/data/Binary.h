#pragma once

// The encoding of the game's binary files: little-endian, no padding, one byte to a bool.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

/// Says where a stored level or save is wrong and why: "byte 1597: 14 road segments, at most 10".
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads values off bytes that outlive it. Reading past the end throws FormatError.
class BinaryReader {
public:
    explicit BinaryReader(std::string_view bytes) : m_bytes(bytes) {}

    bool ReadBool();
    int ReadInt32();
    std::int64_t ReadInt64();
    float ReadSingle();

    /// The place of the value read last: "byte 1597".
    std::string Where() const;
    /// Throws a FormatError about the value read last.
    [[noreturn]] void Fail(std::string_view why) const;

private:
    std::uint64_t Read(std::size_t size);

    std::string_view m_bytes;
    std::size_t m_last = 0;
    std::size_t m_next = 0;
};

class BinaryWriter {
public:
    void WriteBool(bool value);
    void WriteInt32(int value);
    void WriteInt64(std::int64_t value);
    void WriteSingle(float value);

    const std::string& bytes() const { return m_bytes; }

private:
    void Write(std::uint64_t value, std::size_t size);

    std::string m_bytes;
};
