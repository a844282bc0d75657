#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/scene/Message.h"
#include "engine/scene/Transform.h"

namespace engine {

class Component;
class SceneObject;

namespace detail {

/// A small number for each class of component, counted from 0 in the order in which the classes are first used.
int NewClassNumber();
template <class T>
int ClassNumber() {
    static const int number = NewClassNumber();
    return number;
}

inline constexpr std::ptrdiff_t kNotCastYet = std::numeric_limits<std::ptrdiff_t>::min();
inline constexpr std::ptrdiff_t kNotAT = kNotCastYet + 1;

/// Where the T within a component lies, from its start as a Base, or kNotAT.
template <class T, class Base>
[[gnu::noinline]] std::ptrdiff_t OffsetOf(Base* base) {
    T* cast = dynamic_cast<T*>(base);
    return cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(base) : kNotAT;
}

/// The component as a T, or null. Every component added as one class is a T or none is, with its T at the same place
/// within it, so the cast is worked out once for each class.
template <class T, class Base>
T* CastTo(int addedAs, Base* base) {
    thread_local std::vector<std::ptrdiff_t> offsets;
    if (static_cast<std::size_t>(addedAs) >= offsets.size()) [[unlikely]] {
        offsets.resize(addedAs + 1, kNotCastYet);
    }
    std::ptrdiff_t& offset = offsets[addedAs];
    if (offset == kNotCastYet) [[unlikely]] {
        offset = OffsetOf<T>(base);
    }
    return offset == kNotAT ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(base) + offset);
}

}  // namespace detail

/// Fills an object with components and children. None of them is created until it returns.
using Builder = std::function<void(SceneObject&)>;

/// Whether a search also looks at hidden objects.
enum class Search { Active, All };

/// A node of a scene. Its parent owns it; everything else holds a Handle.
/// A destroyed object stays in memory until the frame ends, so code that is running on it is safe.
class SceneObject final : public Transform, public Tracked {
public:
    /// Walks the children by index, so it stays valid when they change.
    struct ChildRange {
        struct End {};
        const SceneObject* parent;
        size_t index = 0;

        ChildRange begin() const { return *this; }
        End end() const { return {}; }
        bool operator!=(End) const { return index < parent->m_children.size(); }
        void operator++() { ++index; }
        SceneObject& operator*() const { return *parent->m_children[index]; }
    };

    /// An object outside every scene, and therefore never active. Use AddChild() or Instantiate() instead.
    explicit SceneObject(std::string_view name);
    ~SceneObject();

    const std::string& Name() const { return m_name; }
    void SetName(std::string_view name) { m_name = name; }
    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string_view tag) { m_tag = tag; }
    /// 0 to 31. A new child takes its parent's layer.
    int Layer() const { return m_layer; }
    void SetLayer(int layer) { m_layer = layer; }

    /// Its own switch.
    bool IsActive() const { return m_active; }
    /// Its own switch and those of all its ancestors.
    bool IsActiveInScene() const { return m_activeInScene; }
    void SetActive(bool active);

    /// Destroys it with its children at the end of the frame. Searches find it until then.
    void Destroy();
    void DestroyNow();
    void DestroyChildrenNow();
    /// True from the call of either.
    bool IsDoomed() const { return m_doomed; }

    /// Null for the root of a scene, which is an object named after the scene.
    SceneObject* Parent() const { return m_parent; }
    ChildRange Children() const { return {this}; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    SceneObject& Child(int index) const { return *m_children.at(index); }
    bool IsWithin(const SceneObject& ancestor) const;
    int SiblingIndex() const;
    /// Clamped, so a large index makes it the last.
    void SetSiblingIndex(int index);
    void SetParent(SceneObject& parent, bool keepWorldPlacement = false);

    SceneObject& AddChild(std::string_view name);
    /// A child whose components are created only once `build` has set them all up.
    SceneObject& AddChild(std::string_view name, const Builder& build);

    /// Changes whenever something that its widgets are laid out by changes, in it or below it: a child added, removed,
    /// moved among its siblings, shown or hidden, a component added or removed, a transform, or a value of a layout
    /// (see LayoutInput). Taken as a stamp, it tells a kept measure or arrangement from a stale one.
    std::uint64_t LayoutRevision() const;
    /// The same for what is its own: its components and their values, its transform and its switch.
    std::uint64_t OwnLayoutRevision() const;
    void MarkLayoutChanged();

    /// By a path of names from this object down, such as "Panel/Title". Hidden objects count.
    SceneObject* FindChild(std::string_view path) const;
    /// The first object of that name at any depth. Hidden objects count.
    SceneObject* FindDescendant(std::string_view name) const;
    /// Calls `visit` for this object and then everything below it.
    template <class Visitor>
    void Visit(Visitor&& visit, Search search = Search::Active) {
        if (search == Search::Active && !m_activeInScene) return;
        visit(*this);
        for (SceneObject& child : Children()) child.Visit(visit, search);
    }

    /// On an object that is already active in a scene, OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto* component = new T(std::forward<Args>(args)...);
        Attach(component, detail::ClassNumber<T>(), component);
        return *component;
    }
    /// Destroys one of its components at once.
    void Remove(Component& component);

    /// The first component that is a T, or null. Fastest for a final class.
    template <class T>
    T* Find() const {
        const int wanted = detail::ClassNumber<T>();
        for (const Attached& attached : m_components) {
            if (attached.addedAs == wanted) return static_cast<T*>(attached.exact);
            if constexpr (!std::is_final_v<T>) {
                if (T* derived = detail::CastTo<T>(attached.addedAs, attached.component.get())) return derived;
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const Attached& attached : m_components) {
            if (T* component = detail::CastTo<T>(attached.addedAs, attached.component.get())) {
                found.push_back(component);
            }
        }
        return found;
    }

    /// As Find(), but throws when there is none.
    template <class T>
    T& Get() const {
        T* component = Find<T>();
        if (!component) ThrowMissing(typeid(T));
        return *component;
    }
    template <class T>
    T& GetOrAdd() {
        T* component = Find<T>();
        return component ? *component : Add<T>();
    }
    /// On this object or the nearest ancestor that has one.
    template <class T>
    T* FindInParents() const {
        T* component = Find<T>();
        return component || !m_parent ? component : m_parent->FindInParents<T>();
    }
    /// On this object or below it. Search::Active passes over the children that are switched off.
    template <class T>
    T* FindInChildren(Search search = Search::Active) const {
        if (T* component = Find<T>()) return component;
        for (SceneObject& child : Children()) {
            if (search == Search::Active && !child.m_active) continue;
            if (T* component = child.FindInChildren<T>(search)) return component;
        }
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInChildren(Search search = Search::Active) const {
        std::vector<T*> found;
        Collect(found, search);
        return found;
    }

    /// Delivers a message to this object's components if it is active. True when one received it.
    bool Send(const Message<>& message) { return Deliver(message, nullptr); }
    template <class Payload>
    bool Send(const Message<Payload>& message, const std::type_identity_t<Payload>& payload) {
        return Deliver(message, &payload);
    }

    /// As Send(), to this object and every active object below it.
    bool Broadcast(const Message<>& message) { return DeliverDown(message, nullptr); }
    template <class Payload>
    bool Broadcast(const Message<Payload>& message, const std::type_identity_t<Payload>& payload) {
        return DeliverDown(message, &payload);
    }

private:
    friend class SceneGraph;

    struct Attached {
        std::unique_ptr<Component> component;
        int addedAs;  // the number of the class that it was added as
        void* exact;  // the component as that class
    };

    template <class T>
    void Collect(std::vector<T*>& found, Search search) const {
        if (T* component = Find<T>()) found.push_back(component);
        for (SceneObject& child : Children()) {
            if (search == Search::All || child.m_active) child.Collect(found, search);
        }
    }

    void Attach(Component* component, int addedAs, void* exact);
    void Assemble(const Builder& build);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    /// Something below it changed.
    void MarkBranchChanged();
    void CollectActivityChanges(std::vector<Component*>& changed);
    bool Deliver(const MessageId& message, const void* payload);
    bool DeliverDown(const MessageId& message, const void* payload);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    std::string m_name;
    std::string m_tag;
    SceneObject* m_parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<Attached> m_components;
    std::uint64_t m_layoutRevision;  // never less than that of a child
    std::uint64_t m_ownLayoutRevision;
    int m_layer = 0;
    bool m_active = true;
    bool m_activeInScene = false;
    bool m_isSceneRoot = false;
    bool m_assembling = false;
    bool m_doomed = false;
    bool m_destroyed = false;
};

}  // namespace engine
