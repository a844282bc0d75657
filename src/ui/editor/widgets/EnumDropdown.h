#pragma once

// Dropdowns whose options are an enumeration's member names, so that an option's index is its member's value.

#include "core/data/Vocabulary.h"
#include "engine/widgets/Dropdown.h"

/// `countMember` is the name of a last option that stands for every kind, or for none.
template <class Enum>
void FillWithNames(engine::Dropdown& dropdown, std::string_view countMember = {}) {
    std::vector<std::string> options{EnumNames<Enum>().begin(), EnumNames<Enum>().end()};
    if (!countMember.empty()) options.emplace_back(countMember);
    dropdown.SetOptions(std::move(options));
}

template <class Enum>
Enum Chosen(const engine::Dropdown& dropdown) {
    return static_cast<Enum>(dropdown.value());
}

/// A control lies in a group with its label.
inline void ShowWithLabel(const engine::Component& control, bool show) {
    control.Object().Parent()->SetActive(show);
}
