/*
 * Keeps the last accepted number as a value and as the text shown for it, and checks typed text
 * only on commit: at the end of an edit or when a caller reads. Commit tests the text against the
 * rule, then either takes it over or puts the old text back with a message. Values set by code go
 * straight to Show and skip the rule.
 */
#include "ui/editor/widgets/NumberField.h"

#include <charconv>
#include <optional>

#include "core/data/Numbers.h"
#include "core/text/NumberFormat.h"
#include "engine/widgets/InputField.h"
#include "ui/editor/EditorMessages.h"

namespace {

/// Takes a comma for the decimal point too, which is all that some keyboards offer.
std::optional<double> Parse(std::string text, const NumberRule& rule) {
    text.erase(0, text.find_first_not_of(' '));
    // Text of blanks alone ends up empty: npos + 1 wraps to 0. Empty text then fails to parse and
    // is refused.
    text.erase(text.find_last_not_of(' ') + 1);
    if (!rule.isWhole) std::ranges::replace(text, ',', '.');

    double value = 0;
    const char* end = text.data() + text.size();
    const std::from_chars_result result = std::from_chars(text.data(), end, value, std::chars_format::fixed);
    // Parsing stops at the first character that does not fit, so the end must be reached: "12abc"
    // yields 12 but is refused. The fixed format knows no exponent, which rules out "1e3" as well.
    const bool isNumber = result.ec == std::errc{} && result.ptr == end;
    const bool isAllowed = value >= rule.least && value <= rule.most && (!rule.isWhole || value == std::floor(value));
    return isNumber && isAllowed ? std::optional{value} : std::nullopt;
}

}  // namespace

void NumberField::OnCreate() {
    Get<InputField>().onEndEdit = [this](const std::string&) { Commit(); };
}

void NumberField::SetValue(int value) {
    Show(value, std::to_string(value));
}

void NumberField::SetValue(float value) {
    Show(value, fmt::format("{}", value));
}

int NumberField::ReadInt() {
    Commit();
    return TruncateToInt(m_value);
}

float NumberField::ReadFloat() {
    Commit();
    return static_cast<float>(m_value);
}

void NumberField::Show(double value, std::string text) {
    m_value = value;
    m_text = std::move(text);
    Get<InputField>().SetText(m_text);
}

void NumberField::Commit() {
    const std::string typed = Get<InputField>().text();
    // Untouched text is not checked, which is what lets a value from code stand outside the rule.
    if (typed == m_text) return;
    if (const auto value = Parse(typed, rule)) {
        Show(*value, typed);
        return;
    }
    // The text is passed as a copy, so m_text is still whole for the message below.
    Show(m_value, m_text);
    const std::string rangeText =
        fmt::format("{} must be a {} from {} to {}.", rule.name, rule.isWhole ? "whole number" : "number", rule.least,
                    FormatN0(TruncateToInt(rule.most)));
    ShowEditorError(rangeText, fmt::format("It stays {}.", m_text));
}
