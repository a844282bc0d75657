/*
 * Turns a level into comma-separated text and back. Reading wraps the text in a source that hands
 * out one trimmed token for each value, while ReadLevel decides which value comes next; writing
 * goes the other way, through a sink that WriteLevel fills. A token that cannot be parsed becomes
 * zero or false, so the source itself throws only when it runs out of tokens.
 */
#include <algorithm>
#include <cctype>
#include <charconv>

#include <fmt/format.h>

#include "core/data/Numbers.h"
#include "core/levels/LevelFormats.h"
#include "core/levels/LevelStream.h"

namespace {

constexpr std::string_view kHeader = "***Roruze 2 Level Def***";
constexpr std::string_view kTrailer = "***END OF LEVEL***";
constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";
constexpr int kTextVersion = 3;
constexpr int kFirstVersionWithSparks = 3;

std::string_view Trim(std::string_view token) {
    const std::size_t first = token.find_first_not_of(kWhiteSpace);
    if (first == std::string_view::npos) return {};
    return token.substr(first, token.find_last_not_of(kWhiteSpace) - first + 1);
}

/// 0 unless the whole token is a number. The decimal separator is a point in every locale.
template <class Number>
Number ParseNumber(std::string_view token) {
    // from_chars rejects a leading plus, so one is dropped: "+5" gives 5. "+-5" keeps its plus and
    // therefore gives 0, not -5.
    if (token.starts_with('+') && !token.starts_with("+-")) token.remove_prefix(1);
    Number value{};
    const char* end = token.data() + token.size();
    const auto result = std::from_chars(token.data(), end, value);
    // The check against the end makes "3.5" read as an int give 0 rather than 3. A number too
    // large for the type gives 0 as well.
    return result.ec == std::errc{} && result.ptr == end ? value : Number{};
}

int GetEmailLineAsInt32(std::string_view token) {
    return ParseNumber<int>(token);
}

float GetEmailLineAsSingle(std::string_view token) {
    return ParseNumber<float>(token);
}

// Case is ignored, so the sink's "True" reads as true. Anything else, "1" included, is false.
bool GetEmailLineAsBoolean(std::string_view token) {
    return std::ranges::equal(token, std::string_view{"true"}, {}, [](unsigned char c) { return std::tolower(c); });
}

class TextSource final : public LevelSource {
public:
    /// The header is skipped unread, so that a greeting before it does no harm.
    explicit TextSource(std::string_view text) : m_text(text) { NextToken(); }

    int ReadInt() override { return GetEmailLineAsInt32(NextToken()); }
    float ReadFloat() override { return GetEmailLineAsSingle(NextToken()); }

    bool ReadBool() override { return GetEmailLineAsBoolean(NextToken()); }

    int ReadSpawnSpotWaveCount() override { return ReadInt(); }
    bool HasStartingSparks(int version) const override { return version >= kFirstVersionWithSparks && HasTokenLeft(); }
    std::string Where() const override { return fmt::format("token {}", m_tokenIndex); }

private:
    // After a final comma m_next equals the size, and one empty token is still left. Without that
    // comma the last token moves m_next to size + 1.
    bool HasTokenLeft() const { return m_next <= m_text.size(); }

    std::string_view NextToken() {
        // Counted before the check, so that the message names the token that is missing.
        ++m_tokenIndex;
        if (!HasTokenLeft()) throw FormatError(Where() + ": the text ends early");
        const std::size_t start = m_next;
        // The last token has no comma after it; min then turns npos into the end of the text.
        const std::size_t end = std::min(m_text.find(',', start), m_text.size());
        m_next = end + 1;
        return Trim(m_text.substr(start, end - start));
    }

    std::string_view m_text;
    std::size_t m_next = 0;
    int m_tokenIndex = -1;  // the header is token 0
};

class TextSink final : public LevelSink {
public:
    void WriteInt(int value) override { EmailLine(std::to_string(value)); }
    void WriteBool(bool value) override { EmailLine(value ? "True" : "False"); }
    void WriteFloat(float value) override { EmailLine(fmt::to_string(value)); }
    void WriteTileRotation(float degrees) override { WriteInt(TruncateToInt(degrees)); }
    void WriteSpawnSpotWaveCount(int count) override { WriteInt(count); }

    // The comma follows every token, so the trailer that comes after the last value stands as a
    // token of its own.
    void EmailLine(std::string_view token) { m_text.append(token).push_back(','); }
    const std::string& text() const { return m_text; }

private:
    std::string m_text;
};

}  // namespace

Zi2LevelDef ReadLevelText(std::string_view text) {
    TextSource source{text};
    return ReadLevel(source);
}

std::string WriteLevelText(const Zi2LevelDef& def) {
    TextSink sink;
    sink.EmailLine(kHeader);
    sink.WriteInt(kTextVersion);
    WriteLevel(def, sink);
    return sink.text() + std::string{kTrailer};
}
