/*
 * Steps the shared services in a fixed order, with the clock first so that later stages see this
 * frame's time. Starts run again between stages, for components that the stage before has added.
 */
#include "engine/Engine.h"

#include "engine/FrameClock.h"
#include "engine/Guard.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/StepRunner.h"
#include "engine/scene/TaskRunner.h"
#include "engine/widgets/InputRouter.h"

namespace engine {

void StepFrame(float seconds) {
    auto& scenes = Shared<SceneGraph>();
    auto& steps = Shared<StepRunner>();

    Shared<FrameClock>().Advance(seconds);
    scenes.ApplyRequests();
    steps.RunStarts();
    Guarded("input", [] { Shared<InputRouter>().Route(); });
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
    // Scenes go first, while the shared objects that their components may use in OnDisable() still
    // exist.
    Shared<SceneGraph>().DestroyEverything();
    detail::ReleaseShared();
}

}  // namespace engine
