/*
 * Lets tests advance the engine in frames of a thirtieth of a second and tears it down after each
 * test, so that none inherits another's scene.
 */
#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/Prelude.h"

/// The bare engine, without the game's content.
class EngineTest : public testing::Test {
protected:
    ~EngineTest() override { engine::TearDown(); }

    static void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) StepFrame(1.f / 30);
    }
    static SceneObject& NewObject(std::string_view name = "object") { return Scenes::Current().AddChild(name); }
};
