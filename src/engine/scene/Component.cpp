/*
 * Takes a component through its life, from Create over any number of switches on and off to
 * Destroy. Refresh compares the state that the flags call for with m_running and acts only on a
 * difference, so OnEnable and OnDisable alternate. RunStep logs what these callbacks throw, so a
 * failing one doesn't interrupt the transition.
 */
#include "engine/scene/Component.h"

#include "engine/Guard.h"
#include "engine/Shared.h"
#include "engine/scene/StepRunner.h"
#include "engine/scene/TaskRunner.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    m_enabled = enabled;
    Refresh();
}

RunningTask Component::StartTask(Task task) {
    if (m_destroyed || !m_object->IsActiveInScene()) return {};
    std::erase_if(m_tasks, [](const RunningTask& started) { return !started.IsRunning(); });
    auto& runner = Shared<TaskRunner>();
    // Stored before it begins, so a task that hides its own object is stopped as well. `running`
    // is a copy because that would clear m_tasks.
    RunningTask running = m_tasks.emplace_back(runner.Add(std::move(task), typeid(*this)));
    runner.BeginNewest();
    return running;
}

void Component::StopAllTasks() {
    for (const RunningTask& task : m_tasks) task.Stop();
    m_tasks.clear();
}

void Component::RunStep(void (Component::*step)(), const char* name) {
    try {
        (this->*step)();
    } catch (...) {
        LogCurrentException(&typeid(*this), name);
    }
}

void Component::Create() {
    if (m_created || m_destroyed) return;
    m_created = true;
    RunStep(&Component::OnCreate, "OnCreate");
}

void Component::Refresh() {
    const bool present = !m_destroyed && m_object->IsActiveInScene();
    // Depends on the object alone: merely disabling the component leaves its tasks running.
    if (!present) StopAllTasks();
    const bool running = present && m_created && m_enabled;
    if (running == m_running) return;
    // Set before the callbacks, so a Refresh from within one compares against the new state.
    m_running = running;
    if (running) {
        Shared<StepRunner>().Join(*this);
        RunStep(&Component::OnEnable, "OnEnable");
    } else {
        Shared<StepRunner>().Leave(*this);
        m_enabledSubscriptions.clear();
        RunStep(&Component::OnDisable, "OnDisable");
    }
}

void Component::Destroy() {
    if (m_destroyed) return;
    // Set before Refresh, which then stops the tasks and runs OnDisable ahead of OnDestroy.
    m_destroyed = true;
    Refresh();
    m_lifelongSubscriptions.clear();
    if (m_created) RunStep(&Component::OnDestroy, "OnDestroy");
}

bool Component::Receive(const MessageId& message, const void* payload) {
    for (const Receiver& receiver : m_receivers) {
        // Messages are told apart by address, and only the first match is called.
        if (receiver.message != &message || m_destroyed) continue;
        receiver.handler(payload);
        return true;
    }
    return false;
}

}  // namespace engine
