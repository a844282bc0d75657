/*
 * Keeps a list of components for each step and calls that step on the members. A component that
 * still wants its start step waits in the start list alone; RunStarts then joins it again, which
 * puts it in the update lists it wants. A list and its members' slot indices must agree, so Add,
 * Remove and CloseHoles change both.
 */
#include "engine/scene/StepRunner.h"

namespace engine {

void StepRunner::Join(Component& component) {
    if (component.m_start.wanted) {
        m_starts.Add(component);
        return;
    }
    m_updates.Add(component);
    m_lateUpdates.Add(component);
}

void StepRunner::Leave(Component& component) {
    for (List* list : {&m_starts, &m_updates, &m_lateUpdates}) list->Remove(component);
}

void StepRunner::RunStarts() {
    // The list grows while it runs: what a start step creates starts in the same pass.
    for (size_t i = 0; i < m_starts.members.size(); ++i) {
        Component* component = m_starts.members[i];
        if (!component) continue;
        m_starts.Remove(*component);
        // Cleared before Join, which would otherwise put the component back on the start list.
        component->m_start.wanted = false;
        Join(*component);
        component->RunStep(&Component::OnStart, "OnStart");
    }
    m_starts.members.clear();
}

void StepRunner::RunUpdates() {
    m_updates.Run(&Component::OnUpdate, "OnUpdate");
}

void StepRunner::RunLateUpdates() {
    m_lateUpdates.Run(&Component::OnLateUpdate, "OnLateUpdate");
}

void StepRunner::List::Add(Component& component) {
    if (!(component.*slot).wanted) return;
    (component.*slot).index = static_cast<int>(members.size());
    members.push_back(&component);
}

void StepRunner::List::Remove(Component& component) {
    int& index = (component.*slot).index;
    // A negative index means not in this list, so Leave can go through all three lists whichever
    // ones the component joined.
    if (index >= 0) members[index] = nullptr;
    index = -1;
}

void StepRunner::List::Run(void (Component::*step)(), const char* name) {
    bool holes = false;
    // The count is taken first, so a component that joins during the run waits for the next one.
    for (size_t i = 0, count = members.size(); i < count; ++i) {
        if (Component* component = members[i]) {
            component->RunStep(step, name);
            if (!(component->*slot).wanted) Remove(*component);
        }
        holes |= !members[i];
    }
    if (holes) CloseHoles();
}

void StepRunner::List::CloseHoles() {
    std::erase(members, nullptr);
    // After {A, null, C} closes up, C moves from 2 to 1; with the old index Remove would blank the
    // wrong place.
    for (size_t i = 0; i < members.size(); ++i) (members[i]->*slot).index = static_cast<int>(i);
}

}  // namespace engine
