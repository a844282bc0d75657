#include "engine/scene/TaskRunner.h"

#include "engine/FrameClock.h"
#include "engine/Guard.h"

namespace engine {
namespace {

constexpr float kRoundingSlack = 1e-5f;  // seconds; thirty frames of 1/30 s make a second

}  // namespace

RunningTask TaskRunner::Add(Task task, const std::type_info& owner) {
    const auto& run = m_runs.emplace_back(std::make_shared<Run>(std::move(task), owner));
    run->task.m_frame.promise().wait = run.get();
    run->resumeAt = run->task.m_frame;
    return RunningTask(run);
}

void TaskRunner::BeginNewest() {
    Resume(*m_runs.back());
}

void TaskRunner::ResumeDue() {
    const FrameClock& clock = Shared<FrameClock>();
    for (size_t i = 0, count = m_runs.size(); i < count; ++i) {
        Run& run = *m_runs[i];
        if (run.stopped || run.lastFrame == clock.frameCount) continue;
        run.secondsLeft -= clock.frameTime;
        if (run.secondsLeft <= kRoundingSlack) Resume(run);
    }
}

void TaskRunner::FreeEnded() {
    // A task's local variables may start other tasks as they die, so they die outside the list.
    std::vector<std::shared_ptr<Run>> ended;
    for (auto& run : m_runs) {
        if (run->stopped) ended.push_back(std::move(run));
    }
    if (!ended.empty()) std::erase(m_runs, nullptr);
}

void TaskRunner::Resume(Run& run) {
    run.lastFrame = FrameCount();
    run.resumeAt.resume();
    if (!run.task.m_frame.done()) return;
    run.stopped = true;
    Guarded(
        "task", [&] { run.task.await_resume(); }, run.owner);
}

}  // namespace engine
