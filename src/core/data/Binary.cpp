/*
 * Converts between values and little-endian bytes, with all reading going through Read and all
 * writing through Write. No types or names are stored, so values must be read in the order and
 * widths in which they were written.
 */
#include "core/data/Binary.h"

#include <bit>

bool BinaryReader::ReadBool() {
    return Read(1) != 0;
}

int BinaryReader::ReadInt32() {
    return static_cast<std::int32_t>(Read(4));
}

std::int64_t BinaryReader::ReadInt64() {
    return static_cast<std::int64_t>(Read(8));
}

float BinaryReader::ReadSingle() {
    return std::bit_cast<float>(ReadInt32());
}

std::string BinaryReader::Where() const {
    return "byte " + std::to_string(m_last);
}

void BinaryReader::Fail(std::string_view why) const {
    throw FormatError(Where() + ": " + std::string{why});
}

std::uint64_t BinaryReader::Read(std::size_t size) {
    // Set before the length check, so that an error names the start of the value that was cut
    // short.
    m_last = m_next;
    // `m_next` never passes the size, so this subtraction cannot wrap round.
    if (m_bytes.size() - m_next < size) Fail("the file ends early");
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint64_t{static_cast<unsigned char>(m_bytes[m_next++])} << (8 * i);
    }
    return value;
}

void BinaryWriter::WriteBool(bool value) {
    Write(value ? 1 : 0, 1);
}

void BinaryWriter::WriteInt32(int value) {
    Write(static_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::WriteInt64(std::int64_t value) {
    Write(static_cast<std::uint64_t>(value), 8);
}

void BinaryWriter::WriteSingle(float value) {
    Write(std::bit_cast<std::uint32_t>(value), 4);
}

void BinaryWriter::Write(std::uint64_t value, std::size_t size) {
    // Lowest byte first: 258 in four bytes becomes 2, 1, 0, 0.
    for (std::size_t i = 0; i < size; ++i) m_bytes += static_cast<char>(value >> (8 * i));
}
