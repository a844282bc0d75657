#pragma once

#include <array>

#include "ui/editor/dialogs/EditorDialog.h"

namespace engine {
class Dropdown;
class Text;
}  // namespace engine

/// The side on which each road's two ends are open, for a road that turns into a door, the jar or another road.
class RoadEndsDialog final : public EditorDialog {
public:
    struct Row {
        Handle<SceneObject> object;
        Handle<Text> title;
        Handle<Dropdown> fakeFirstDir;
        Handle<Dropdown> fakeLastDir;
    };

    void SyncFromDef() override;
    void SyncToDef() override;

    std::array<Row, kMaxPathSegments> rows;
};
