#include "engine/Engine.h"

#include "engine/FrameClock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/StepRunner.h"
#include "engine/scene/TaskRunner.h"

namespace engine {

void StepFrame(float seconds) {
    auto& scenes = Shared<SceneGraph>();
    auto& steps = Shared<StepRunner>();

    Shared<FrameClock>().Advance(seconds);
    scenes.ApplyRequests();
    steps.RunStarts();
    steps.RunUpdates();
    Shared<TaskRunner>().ResumeDue();
    steps.RunStarts();
    Shared<Physics>().ReportContacts();
    steps.RunLateUpdates();
    steps.RunStarts();
    scenes.EndFrame();
}

void TearDown() {
    Shared<SceneGraph>().DestroyEverything();
    detail::ReleaseShared();
}

}  // namespace engine
