#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "engine/render/Camera.h"
#include "engine/widgets/Placement.h"
#include "engine/widgets/Text.h"
#include "progress/PersistentDataManager.h"
#include "support/TestLevel.h"

// Reading the interface of a level, for the tests that play one by taps.

using Texts = std::vector<std::string>;

inline constexpr std::array<glm::ivec2, 5> kScreenShapes{
    {{1280, 720}, {1024, 768}, {2400, 1080}, {540, 1200}, {768, 1024}}};

/// What the shown texts of that name say, from the back to the front.
inline Texts TextsOf(std::string_view objectName) {
    Texts texts;
    for (const VisibleText& shown : ShownTexts()) {
        if (shown.object->Name() == objectName) texts.push_back(shown.text);
    }
    return texts;
}

/// The shown one-line texts below `root` that are drawn smaller than their own size: shrunk to fit their room, or
/// scaled down with what holds them.
inline Texts ShrunkTexts(SceneObject& root) {
    constexpr float kTolerance = 0.99f;
    Texts shrunk;
    const Placement own = PlacementOf(root);
    const float scale = glm::length(Vec3{own.matrix[1]});
    WalkWidgets(root, own, [&](SceneObject& object, const Placement& placement) {
        const Text* text = object.Find<Text>();
        if (!text || text->text().empty() || text->wrap) return true;
        const bool fits = placement.area.Size().x >= text->MeasureWidth().preferred * kTolerance;
        if (!fits || glm::length(Vec3{placement.matrix[1]}) < scale * kTolerance) shrunk.push_back(text->text());
        return true;
    });
    return shrunk;
}

/// Where the corners and the middle of every tile are seen.
inline std::vector<Vec2> TilePoints(const Board& board) {
    std::vector<Vec2> points;
    for (const Zi2GameTile* tile : board.theMap) {
        for (const Vec2 corner : {Vec2{-1, -1}, Vec2{-1, 1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{0}}) {
            points.emplace_back(board.view.ActiveCamera().WorldToScreenPoint(
                tile->Object().TransformPoint({corner * kGameTileWH / 2.f, 0})));
        }
    }
    return points;
}

inline int CountShown(std::string_view objectName) {
    int count = 0;
    Scenes::Current().Visit([&](const SceneObject& object) { count += object.Name() == objectName ? 1 : 0; });
    return count;
}

/// Runs until the button can be tapped, and its dialog or menu has come to rest.
inline bool Await(TestLevel& level, std::string_view button, float seconds = 10) {
    const bool came = level->WaitUntil([&] { return FindObject(button) != nullptr; }, seconds);
    level->Wait(0.3f);
    return came && CanTap(button);
}

inline void UseMenu(TestLevel& level, int x, int y, std::string_view button) {
    level->TapTile(x, y);
    level->Wait(0.2f);
    level->Tap(button);
}
