#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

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
