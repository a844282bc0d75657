/*
 * Shows one row for each road slot and writes the chosen end directions back to the roads in use.
 */
#include "ui/editor/dialogs/RoadEndsDialog.h"

#include "ui/editor/widgets/EnumDropdown.h"

void RoadEndsDialog::SyncFromDef() {
    for (int slot = 0; slot < kMaxPathSegments; ++slot) {
        const Row& row = rows.at(slot);
        const PathSegment& road = def().pathSegments.at(slot);
        // Rows beyond the road count are filled as well but hidden. The title gives the road's
        // first tile, such as "4, 7".
        row.object->SetActive(slot < def().numPathSegments);
        row.title->SetText(fmt::format("{}, {}", road.x, road.y));
        row.fakeFirstDir->SetValue(ToInt(road.fakeFirstDir));
        row.fakeLastDir->SetValue(ToInt(road.fakeLastDir));
    }
}

void RoadEndsDialog::SyncToDef() {
    for (int slot = 0; slot < def().numPathSegments; ++slot) {
        PathSegment& road = def().pathSegments.at(slot);
        road.fakeFirstDir = Chosen<Direction>(*rows.at(slot).fakeFirstDir);
        road.fakeLastDir = Chosen<Direction>(*rows.at(slot).fakeLastDir);
    }
    // Once, after the loop, so that the walls are rebuilt from the final directions of all roads.
    editor().taps.RebuildWalls();
}
