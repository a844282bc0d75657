#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "engine/scene/Event.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Message.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Task.h"

namespace engine {

/// One piece of behaviour on a scene object. Its constructor has no side effects: it also runs for
/// a template's sample, which never enters a scene.
class Component : public Tracked {
public:
    virtual ~Component() = default;

    SceneObject& Object() const { return *m_object; }
    /// Tells the layout of its object, if it has one yet, that something that it reads has changed.
    void MarkLayoutChanged() const {
        if (m_object) m_object->MarkLayoutChanged();
    }

    /// Another component of the same object: Get() throws when there is none, Find() gives null.
    template <class T>
    T& Get() const {
        return m_object->Get<T>();
    }
    template <class T>
    T* Find() const {
        return m_object->Find<T>();
    }

    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active object: from OnEnable to OnDisable.
    bool IsRunning() const { return m_running; }

    /// Runs the task up to its first wait. It ends when the object is hidden or destroyed,
    /// and does not begin on an object that is hidden now.
    RunningTask StartTask(Task task);
    void StopAllTasks();

protected:
    // A handler is a member function of this component or any callable.

    /// Receives `message` from now on, whenever the object is active. Call it in OnCreate.
    template <class Payload, class Handler>
    void Listen(const Message<Payload>& message, Handler handler) {
        m_receivers.push_back({&message, [bound = Bind(std::move(handler))]([[maybe_unused]] const void* payload) {
                                   if constexpr (std::is_void_v<Payload>) {
                                       bound();
                                   } else {
                                       bound(*static_cast<const Payload*>(payload));
                                   }
                               }});
    }

    /// Hears `event` until the component is destroyed, also while it is hidden.
    template <class... Args, class Handler>
    void Subscribe(Event<Args...>& event, Handler handler) {
        m_lifelongSubscriptions.push_back(event.Subscribe(Bind(std::move(handler))));
    }

    /// Hears `event` until the next OnDisable. Call it in OnEnable.
    template <class... Args, class Handler>
    void SubscribeWhileEnabled(Event<Args...>& event, Handler handler) {
        m_enabledSubscriptions.push_back(event.Subscribe(Bind(std::move(handler))));
    }

    /// When the object is first active, once its whole template or scene is assembled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update and after every OnCreate of the scene.
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component whose OnCreate has run.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class StepRunner;

    // The defaults take the component off the frame's lists, so only those that override them cost time.
    virtual void OnUpdate() { m_update.wanted = false; }
    virtual void OnLateUpdate() { m_lateUpdate.wanted = false; }

    template <class Handler>
    auto Bind(Handler handler) {
        return handler;
    }
    template <class Result, class Owner, class... Args>
    auto Bind(Result (Owner::*method)(Args...)) {
        return [owner = static_cast<Owner*>(this), method](Args... args) {
            (owner->*method)(std::forward<Args>(args)...);
        };
    }

    void RunStep(void (Component::*step)(), const char* name);
    void Create();
    void Refresh();
    void Destroy();
    bool Receive(const MessageId& message, const void* payload);

    struct Receiver {
        const MessageId* message;
        std::function<void(const void*)> handler;
    };
    /// The component's place in one of StepRunner's lists.
    struct Slot {
        int index = -1;
        bool wanted = true;
    };

    SceneObject* m_object = nullptr;
    std::vector<Receiver> m_receivers;
    std::vector<Subscription> m_lifelongSubscriptions;
    std::vector<Subscription> m_enabledSubscriptions;
    std::vector<RunningTask> m_tasks;
    Slot m_start;
    Slot m_update;
    Slot m_lateUpdate;
    bool m_enabled = true;
    bool m_created = false;
    bool m_running = false;
    bool m_destroyed = false;
};

}  // namespace engine
