#pragma once

// Working the level editor by taps and typing.

#include <string_view>

#include "drive/Driver.h"

/// Opens the tool panel on the page with that title and taps a button of it.
void TapInEditorPanel(Driver& driver, std::string_view page, std::string_view button);
/// By its name on the panel.
void PickEditorTool(Driver& driver, std::string_view tool);
/// Replaces the text of a field.
void FillIn(Driver& driver, std::string_view field, std::string_view text);
/// Drags the list of that name up, and then down, until `item` can be tapped, and taps it.
void ScrollAndTap(Driver& driver, std::string_view list, std::string_view item);
/// Picks an option of a dropdown.
void Choose(Driver& driver, std::string_view dropdown, std::string_view option);
