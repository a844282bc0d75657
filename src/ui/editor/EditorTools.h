#pragma once

#include <span>
#include <string_view>

#include "core/data/Vocabulary.h"

/// What a tool is called, and the doodad or tower that it places, if any.
struct EditorTool {
    EditorMode mode;
    std::string_view name;
    DoodadType doodad = DoodadType::eNone;
    TowerType tower = TowerType::None;
};

// The panel's three pages, which together hold every tool.
std::span<const EditorTool> BoardTools();
std::span<const EditorTool> PresentTools();
std::span<const EditorTool> TowerTools();

const EditorTool& ToolOf(EditorMode mode);
