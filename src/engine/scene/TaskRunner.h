#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/scene/Task.h"

namespace engine {

/// Owns the started tasks and resumes them once a frame, in the order in which they were started.
class TaskRunner {
public:
    /// Takes the task on without running it, so that its owner can hold it before its first step.
    RunningTask Add(Task task, const std::type_info& owner);
    /// Runs the task added last up to its first wait.
    void BeginNewest();
    void ResumeDue();
    /// Frees the tasks that have ended. Their owners must still be in memory.
    void FreeEnded();

private:
    struct Run : detail::TaskWait {
        Run(Task task, const std::type_info& owner) : task(std::move(task)), owner(&owner) {}
        Task task;
        const std::type_info* owner;
        int64_t lastFrame = 0;
    };

    static void Resume(Run& run);

    std::vector<std::shared_ptr<Run>> m_runs;
};

}  // namespace engine
