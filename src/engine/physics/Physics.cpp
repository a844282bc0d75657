/*
 * Keeps the enabled colliders in one list per layer and answers queries by testing their world
 * volumes one by one. `ReportContacts` first sweeps the triggers and their possible targets from
 * last frame's centres to the present ones, then looks for touches trigger by trigger. Messages go
 * out only after the layer lists have been walked, so a handler may enable or disable colliders
 * without upsetting that walk. `Raycast` and `OverlapSphere` use present positions alone.
 */
#include "engine/physics/Physics.h"

#include <bit>
#include <limits>

#include "engine/FrameClock.h"
#include "engine/Guard.h"
#include "engine/Shared.h"

namespace engine {

template <class Visitor>
void Physics::ForEachIn(LayerMask layers, Visitor visit) const {
    // Clearing the lowest set bit each time visits just the wanted layers: 0b1010 gives layer 1,
    // then layer 3.
    for (; layers != 0; layers &= layers - 1) {
        for (Collider* collider : m_layers[std::countr_zero(layers)]) {
            if (collider) visit(*collider);
        }
    }
}

void Physics::Leave(Collider& collider) {
    std::vector<Collider*>& layer = m_layers[collider.m_layer];
    // Does nothing for a collider that has already left, whose place is now null, taken by another
    // or past the end.
    if (collider.m_place >= layer.size() || layer[collider.m_place] != &collider) return;
    layer[collider.m_place] = nullptr;
    std::size_t& empty = m_emptyPlaces[collider.m_layer];
    // In a list of 5, two empty places stay (4 <= 5) and the third closes them all up (6 > 5).
    if (2 * ++empty <= layer.size()) return;
    std::erase(layer, nullptr);
    // Every survivor may have moved down, and a stale place would make its own `Leave` give up.
    for (std::size_t i = 0; i < layer.size(); ++i) layer[i]->m_place = i;
    empty = 0;
}

std::optional<RayHit> Physics::Raycast(const Ray& ray, LayerMask layers) {
    std::optional<RayHit> nearest;
    Shared<Physics>().ForEachIn(layers, [&](Collider& collider) {
        // The best distance so far bounds the next search. As a hit must be strictly nearer, the
        // collider visited first wins a tie.
        const float limit = nearest ? nearest->distance : std::numeric_limits<float>::infinity();
        const auto distance = collider.WorldVolume().FirstTouch(ray.origin, ray.direction, limit, 0);
        if (distance && *distance < limit) nearest = RayHit{&collider, *distance, ray.At(*distance)};
    });
    return nearest;
}

std::vector<Handle<Collider>> Physics::OverlapSphere(Vec3 center, float radius, LayerMask layers) {
    std::vector<Handle<Collider>> found;
    Shared<Physics>().ForEachIn(layers, [&](Collider& collider) {
        if (collider.WorldVolume().Touches(center, radius)) found.emplace_back(collider);
    });
    return found;
}

Vec3 Physics::Gravity() {
    return Shared<Physics>().m_gravity;
}

void Physics::SetGravity(Vec3 gravity) {
    Shared<Physics>().m_gravity = gravity;
}

void Physics::ReportContacts() {
    m_triggers.clear();
    LayerMask wanted = 0;
    ForEachIn(kAllLayers, [&](Collider& collider) {
        if (collider.m_triggerMask == 0) return;
        wanted |= collider.m_triggerMask;
        m_triggers.push_back(Sweep(collider));
    });
    m_targets.clear();
    ForEachIn(wanted, [&](Collider& collider) { m_targets.push_back(Sweep(collider)); });

    // Written only once both groups are swept. A collider can be in both, and its second sweep
    // would otherwise find this frame's mark and lose its step.
    for (const auto* group : {&m_triggers, &m_targets}) {
        for (const Moving& moving : *group) {
            moving.collider->m_sweptCenter = moving.volume.center;
            moving.collider->m_sweptFrame = FrameCount();
        }
    }
    for (const Moving& trigger : m_triggers) {
        Guarded("trigger contact", [&] { ReportContactsOf(trigger); });
    }
}

Physics::Moving Physics::Sweep(Collider& collider) {
    const Volume volume = collider.WorldVolume();
    // Without a sweep in the frame just before, there is no known way, so the step is zero and
    // only the present place counts.
    const Vec3 from = collider.m_sweptFrame == FrameCount() - 1 ? collider.m_sweptCenter : volume.center;
    return {&collider, volume, volume.center - from, Vec2{glm::min(from, volume.center)} - volume.radius,
            Vec2{glm::max(from, volume.center)} + volume.radius};
}

void Physics::ReportContactsOf(const Moving& trigger) {
    Collider& self = *trigger.collider;
    m_touches.clear();
    for (const Moving& target : m_targets) {
        if (target.low.x > trigger.high.x || target.high.x < trigger.low.x || target.low.y > trigger.high.y ||
            target.high.y < trigger.low.y)
            continue;
        if (target.collider == &self || !(self.m_triggerMask & MaskOf(target.collider->m_layer))) continue;
        // One of the pair stands still while the other makes both their moves as a sphere.
        const bool triggerStands = trigger.volume.isBox && !target.volume.isBox;
        // The target stands unless the trigger alone is a box, so a box moves as its bounding
        // sphere only when both are boxes.
        const Moving& standing = triggerStands ? trigger : target;
        const Moving& moving = triggerStands ? target : trigger;
        const Vec3 step = moving.step - standing.step;
        // The standing one is held at its final place. If it is a sphere at x = 5 and the other
        // comes from 2 to 6, both of radius 0.5, they touch at x = 4, so `when` is 0.5.
        if (const auto when = standing.volume.FirstTouch(moving.volume.center - step, step, 1, moving.volume.radius)) {
            m_touches.push_back({target.collider, *when});
        }
    }
    // Pairs that already overlap all have `when` 0, and the stable sort keeps these in target
    // order.
    if (m_touches.size() > 1)
        std::stable_sort(m_touches.begin(), m_touches.end(),
                         [](const Touch& a, const Touch& b) { return a.when < b.when; });

    // A contact can switch either side off, or hand it out of a pool anew somewhere else.
    const auto stillThere = [](const Collider& collider) {
        // Being enabled again resets `m_sweptFrame` to `kNever`, which tells a reused collider
        // from the one that was swept.
        return collider.IsRunning() && collider.m_sweptFrame == FrameCount();
    };
    const auto touchedBefore = std::exchange(self.m_touching, {});
    for (const Touch& touch : m_touches) {
        if (!stillThere(self)) return;
        if (!stillThere(*touch.other)) continue;
        const bool entered = std::find(touchedBefore.begin(), touchedBefore.end(), touch.other) == touchedBefore.end();
        // Noted before sending, so that if a handler disables this trigger, `OnDisable` clears the
        // entry too.
        self.m_touching.emplace_back(touch.other);
        touch.other->Object().Send(kTriggerContact, {self, entered});
        self.Object().Send(kTriggerContact, {*touch.other, entered});
    }
}

}  // namespace engine
