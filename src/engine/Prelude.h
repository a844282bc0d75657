#pragma once

// What every game class is written with. Game code has no namespace of its own and uses the engine's names bare.

#include "engine/FrameClock.h"
#include "engine/Math.h"
#include "engine/Resources.h"
#include "engine/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "platform/Log.h"

using namespace engine;
using platform::Log;
using platform::LogError;
using platform::LogWarning;
