#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Runs the per-frame steps of the running components, in the order in which they started.
class StepRunner {
public:
    void Join(Component& component);
    void Leave(Component& component);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();

private:
    /// The components that want one step. Leaving makes a hole, so that the list can change while it runs.
    struct List {
        Component::Slot Component::*slot;
        std::vector<Component*> members;

        void Add(Component& component);
        void Remove(Component& component);
        void Run(void (Component::*step)(), const char* name);
        void CloseHoles();
    };

    List m_starts{&Component::m_start, {}};
    List m_updates{&Component::m_update, {}};
    List m_lateUpdates{&Component::m_lateUpdate, {}};
};

}  // namespace engine
