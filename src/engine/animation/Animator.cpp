/*
 * Stores named parameters with the time of their last change, and runs the poses of enabled
 * animators. SetFloat and SetTrigger write through Change; poses read back through Since, Blend
 * and Clock, which work from the stored times, so no parameter needs an update per frame. Enabled
 * animators sit in one shared list, and each remembers its place in it, so that disabling needs no
 * search.
 */
#include "engine/animation/Animator.h"

#include "engine/FrameClock.h"
#include "engine/Guard.h"
#include "engine/Math.h"
#include "engine/animation/Curve.h"

namespace engine {
namespace {

constexpr float kLongAgo = 1e6f;  // seconds

/// In the order in which they were enabled. One that is disabled leaves an empty place, and the places are closed up
/// once they are half of the list, so that neither costs more as there are more of them.
struct RunningAnimators {
    std::vector<Animator*> list;
    std::size_t emptyPlaces = 0;
    bool isPosing = false;
};

}  // namespace

Animator& Animator::AddPose(Pose pose) {
    m_poses.push_back(std::move(pose));
    return *this;
}

void Animator::SetFloat(std::string_view name, float value) {
    const Parameter* parameter = Lookup(name);
    // Setting the same value every frame must not restart Since() and Blend(). The first set
    // counts even if the value is 0.
    if (!parameter || parameter->value != value) Change(name, value);
}

void Animator::SetTrigger(std::string_view name) {
    // Skips the equality test of SetFloat, so that firing again restarts Since() although the
    // value stays 0.
    Change(name, 0);
}

float Animator::GetFloat(std::string_view name) const {
    const Parameter* parameter = Lookup(name);
    return parameter ? parameter->value : 0;
}

float Animator::Age() const {
    return static_cast<float>(EngineTime() - m_enabledAt);
}

float Animator::Since(std::string_view name) const {
    const Parameter* parameter = Lookup(name);
    return parameter ? static_cast<float>(EngineTime() - parameter->changedAt) : kLongAgo;
}

float Animator::Blend(std::string_view name, float seconds) const {
    const Parameter* parameter = Lookup(name);
    // From 2 to 4 over 1 second, this reads 3 half a second after the change.
    return parameter ? Lerp(parameter->previous, parameter->value, EaseInOut(Since(name) / seconds)) : 0;
}

float Animator::Clock(std::string_view speedName) const {
    const Parameter* speed = Lookup(speedName);
    // The reading at the last change plus the time since then at the present speed: a clock at 3
    // when the speed became 2 reads 5 one second later.
    return speed ? static_cast<float>(speed->clockAtChange + (EngineTime() - speed->changedAt) * speed->value) : Age();
}

void Animator::CloseUp() {
    RunningAnimators& running = Shared<RunningAnimators>();
    std::erase(running.list, nullptr);
    // Erasing shifts the animators behind a gap, and OnDisable finds them by m_place.
    for (std::size_t i = 0; i < running.list.size(); ++i) running.list[i]->m_place = i;
    running.emptyPlaces = 0;
}

void Animator::PoseAll() {
    RunningAnimators& running = Shared<RunningAnimators>();
    if (running.emptyPlaces > 0) CloseUp();
    // A pose may show or hide parts that have animators of their own: those enabled meanwhile wait for the next frame.
    running.isPosing = true;
    // The loop goes by index up to a fixed count, because a pose that enables an animator can make
    // the list reallocate.
    const std::size_t count = running.list.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Animator* animator = running.list[i];
        if (!animator) continue;
        for (const Pose& pose : animator->m_poses)
            Guarded(
                "pose", [&] { pose(*animator); }, &typeid(Animator));
    }
    running.isPosing = false;
}

void Animator::OnEnable() {
    m_enabledAt = EngineTime();
    RunningAnimators& running = Shared<RunningAnimators>();
    m_place = running.list.size();
    running.list.push_back(this);
}

void Animator::OnDisable() {
    RunningAnimators& running = Shared<RunningAnimators>();
    // Passes over an animator that is not in the list at its place, so that no other one's entry
    // is cleared.
    if (m_place >= running.list.size() || running.list[m_place] != this) return;
    running.list[m_place] = nullptr;
    // Closing up would move animators under the loop in PoseAll, so during posing it is left to
    // the next PoseAll. In a list of 4, the third empty place triggers it.
    if (2 * ++running.emptyPlaces > running.list.size() && !running.isPosing) CloseUp();
}

const Animator::Parameter* Animator::Lookup(std::string_view name) const {
    for (const Parameter& parameter : m_parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

void Animator::Change(std::string_view name, float value) {
    // Built in full before the old parameter is overwritten: GetFloat still gives the former
    // value, and Clock the reading at the old speed, from which the new speed carries on without a
    // jump.
    Parameter changed{std::string(name), value, GetFloat(name), EngineTime(), Clock(name)};
    if (const Parameter* parameter = Lookup(name)) {
        m_parameters[parameter - m_parameters.data()] = std::move(changed);
    } else {
        m_parameters.push_back(std::move(changed));
    }
}

}  // namespace engine
