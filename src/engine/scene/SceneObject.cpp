/*
 * Keeps the tree of scene objects: ownership, activity, layout stamps, destruction and messages. A
 * change to a switch, a parent or the build state ends in RefreshActivity(), which recomputes the
 * branch and then creates and refreshes the affected components. Destruction unlinks a child and
 * hands it to the SceneGraph, so pointers held by running code last until EndFrame(). Layout
 * changes climb to the ancestors as revision numbers taken from one shared counter.
 */
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/Guard.h"
#include "engine/Shared.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneGraph.h"

namespace engine {

int detail::NewClassNumber() {
    static std::atomic<int> next = 0;
    return next++;
}

namespace {

/// The revision that a change takes. It moves on once a revision has been seen, so that a change from then on can be
/// told apart, and otherwise stays, so that a run of changes stops marking where the one before it did.
std::atomic<std::uint64_t> g_layoutEpoch = 1;

}  // namespace

SceneObject::SceneObject(std::string_view name)
    : m_name(name), m_layoutRevision(g_layoutEpoch), m_ownLayoutRevision(m_layoutRevision) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetActive(bool active) {
    if (m_active == active) return;
    m_active = active;
    MarkLayoutChanged();
    RefreshActivity();
}

namespace {

// Moves the counter on only when the newest revision is read. At counter 5, reading 5 makes it 6,
// so the next change is stamped 6; reading an older 3 leaves it at 5.
std::uint64_t Seen(std::uint64_t revision) {
    std::uint64_t latest = revision;
    g_layoutEpoch.compare_exchange_strong(latest, revision + 1);
    return revision;
}

}  // namespace

std::uint64_t SceneObject::LayoutRevision() const {
    return Seen(m_layoutRevision);
}

std::uint64_t SceneObject::OwnLayoutRevision() const {
    return Seen(m_ownLayoutRevision);
}

void SceneObject::MarkLayoutChanged() {
    m_ownLayoutRevision = g_layoutEpoch;
    MarkBranchChanged();
}

// The climb can stop at the first object already stamped, because an ancestor's revision is never
// less than its child's and none exceeds the counter.
void SceneObject::MarkBranchChanged() {
    const std::uint64_t now = g_layoutEpoch;
    for (SceneObject* object = this; object && object->m_layoutRevision != now; object = object->m_parent) {
        object->m_layoutRevision = now;
    }
}

// A transform is always a scene object's.
void Transform::Moved() {
    Unplace();
    static_cast<SceneObject&>(*this).MarkLayoutChanged();
}

void Transform::Unplace() {
    if (m_stale) return;
    m_stale = true;
    for (SceneObject& child : static_cast<SceneObject&>(*this).Children()) child.Unplace();
}

void SceneObject::Destroy() {
    if (m_doomed) return;
    m_doomed = true;
    Shared<SceneGraph>().DestroyAtEndOfFrame(*this);
}

void SceneObject::DestroyNow() {
    if (m_destroyed) return;
    std::vector<SceneObject*> objects;
    Visit(
        [&](SceneObject& object) {
            // Set on the whole branch before any component runs, so a nested DestroyNow() on part
            // of it returns at once.
            object.m_doomed = object.m_destroyed = true;
            objects.push_back(&object);
        },
        Search::All);
    // The flags now make the branch inactive, so components that were active get Refresh() before
    // any of them gets Destroy().
    RefreshActivity();
    for (SceneObject* object : objects) {
        for (size_t i = 0; i < object->m_components.size(); ++i) object->m_components[i].component->Destroy();
    }
    // Handles stay valid through every OnDestroy, and end together.
    Visit(
        [](SceneObject& object) {
            for (const Attached& attached : object.m_components) attached.component->EndLife();
            object.EndLife();
        },
        Search::All);
    // A root has no parent and stays with its owner, which has to free it.
    if (m_parent) Shared<SceneGraph>().FreeAtEndOfFrame(Detach());
}

void SceneObject::DestroyChildrenNow() {
    std::vector<SceneObject*> children;
    // Copied first, because DestroyNow() takes the child out of m_children: walking A, B, C by
    // index would destroy A, then find C at index 1 and miss B.
    for (SceneObject& child : Children()) children.push_back(&child);
    for (SceneObject* child : children) child->DestroyNow();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsWithin(ancestor));
}

int SceneObject::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    const auto self =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& each) { return each.get() == this; });
    return static_cast<int>(self - siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    if (!m_parent) return;
    auto& siblings = m_parent->m_children;
    const auto place = siblings.begin() + SiblingIndex();
    auto self = std::move(*place);
    siblings.erase(place);
    // The count is taken after the erase: of four children three remain, so index 99 becomes 3,
    // the end.
    siblings.insert(siblings.begin() + std::clamp(index, 0, m_parent->ChildCount()), std::move(self));
    m_parent->MarkBranchChanged();
}

void SceneObject::SetParent(SceneObject& parent, bool keepWorldPlacement) {
    if (&parent == m_parent || m_destroyed) return;
    // IsWithin() is also true for the object itself, so this keeps cycles out. A root cannot be
    // moved either.
    if (!m_parent || parent.IsWithin(*this)) {
        throw std::logic_error(fmt::format("\"{}\" cannot become a child of \"{}\"", m_name, parent.m_name));
    }
    SetSpace(&parent, keepWorldPlacement);
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    // Marked directly, since the moved object may already carry the current revision, and a mark
    // that starts there would go no further.
    parent.MarkBranchChanged();
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string_view name) {
    SceneObject& child = *m_children.emplace_back(std::make_unique<SceneObject>(name));
    child.m_parent = this;
    child.m_layer = m_layer;
    child.m_activeInScene = m_activeInScene;
    child.SetSpace(this, false);
    MarkBranchChanged();
    return child;
}

SceneObject& SceneObject::AddChild(std::string_view name, const Builder& build) {
    SceneObject& child = AddChild(name);
    child.Assemble(build);
    return child;
}

SceneObject* SceneObject::FindChild(std::string_view path) const {
    const size_t slash = path.find('/');
    for (SceneObject& child : Children()) {
        if (child.m_name == path) return &child;
        if (slash == std::string_view::npos || child.m_name != path.substr(0, slash)) continue;
        // For "Panel/Title", a child named Panel is searched for "Title"; when it has none, the
        // next child named Panel is tried.
        if (SceneObject* found = child.FindChild(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

SceneObject* SceneObject::FindDescendant(std::string_view name) const {
    for (SceneObject& child : Children()) {
        if (child.m_name == name) return &child;
        if (SceneObject* found = child.FindDescendant(name)) return found;
    }
    return nullptr;
}

void SceneObject::Remove(Component& component) {
    component.Destroy();
    component.EndLife();
    // Looked up only after Destroy(), which may run code that changes m_components.
    const auto attached = std::find_if(m_components.begin(), m_components.end(),
                                       [&](const Attached& each) { return each.component.get() == &component; });
    if (attached == m_components.end()) return;
    Shared<SceneGraph>().FreeAtEndOfFrame(std::move(attached->component));
    m_components.erase(attached);
    MarkLayoutChanged();
}

// The component is listed before Create(), so that it can already be found from there. On an
// inactive object, Create() waits until RefreshActivity() finds the object active.
void SceneObject::Attach(Component* component, int addedAs, void* exact) {
    component->m_object = this;
    m_components.push_back({std::unique_ptr<Component>(component), addedAs, exact});
    MarkLayoutChanged();
    if (!m_activeInScene) return;
    component->Create();
    component->Refresh();
}

// While m_assembling is set the object counts as inactive, so components that the builder adds, at
// any depth, are only attached. The final refresh creates them together if the object is then
// active.
void SceneObject::Assemble(const Builder& build) {
    m_assembling = true;
    m_activeInScene = false;
    Guarded(m_name, [&] { build(*this); });
    m_assembling = false;
    RefreshActivity();
}

// Needs a parent. The caller receives the only owner, so dropping the result destroys the object.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    m_parent->MarkBranchChanged();
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    auto self = std::move(*place);
    m_parent->m_children.erase(place);
    m_parent = nullptr;
    return self;
}

void SceneObject::RefreshActivity() {
    // The flags of the whole branch change first, since the steps that follow may look at any of it.
    std::vector<Component*> changed;
    CollectActivityChanges(changed);
    if (m_activeInScene) {
        for (Component* component : changed) component->Create();
    }
    for (Component* component : changed) component->Refresh();
}

void SceneObject::CollectActivityChanges(std::vector<Component*>& changed) {
    const bool active =
        m_active && !m_assembling && !m_destroyed && (m_parent ? m_parent->m_activeInScene : m_isSceneRoot);
    // An unchanged flag ends the walk, since the children's flags depend on it: showing a parent
    // leaves a child whose own switch is off, and all below that child, untouched.
    if (active == m_activeInScene) return;
    m_activeInScene = active;
    for (const Attached& attached : m_components) changed.push_back(attached.component.get());
    for (SceneObject& child : Children()) child.CollectActivityChanges(changed);
}

bool SceneObject::Deliver(const MessageId& message, const void* payload) {
    if (!m_activeInScene) return false;
    bool received = false;
    for (size_t i = 0; i < m_components.size(); ++i) received |= m_components[i].component->Receive(message, payload);
    return received;
}

bool SceneObject::DeliverDown(const MessageId& message, const void* payload) {
    // Receivers may move or destroy objects, so the audience is settled first.
    std::vector<SceneObject*> audience;
    Visit([&](SceneObject& object) {
        if (!object.m_components.empty()) audience.push_back(&object);
    });
    bool received = false;
    // Deliver() checks activity again, so an object that an earlier receiver hid or destroyed is
    // passed over. Its memory lasts until the frame ends.
    for (SceneObject* object : audience) received |= object->Deliver(message, payload);
    return received;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("\"{}\" has no {}", m_name, ReadableName(type)));
}

}  // namespace engine
