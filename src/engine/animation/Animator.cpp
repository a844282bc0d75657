#include "engine/animation/Animator.h"

#include "engine/FrameClock.h"
#include "engine/Guard.h"
#include "engine/Math.h"
#include "engine/animation/Curve.h"

namespace engine {
namespace {

constexpr float kLongAgo = 1e6f;  // seconds

struct RunningAnimators : std::vector<Animator*> {};

}  // namespace

Animator& Animator::AddPose(Pose pose) {
    m_poses.push_back(std::move(pose));
    return *this;
}

void Animator::SetFloat(std::string_view name, float value) {
    const Parameter* parameter = Lookup(name);
    if (!parameter || parameter->value != value) Change(name, value);
}

void Animator::SetTrigger(std::string_view name) {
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
    return parameter ? Lerp(parameter->previous, parameter->value, EaseInOut(Since(name) / seconds)) : 0;
}

float Animator::Clock(std::string_view speedName) const {
    const Parameter* speed = Lookup(speedName);
    return speed ? static_cast<float>(speed->clockAtChange + (EngineTime() - speed->changedAt) * speed->value) : Age();
}

void Animator::PoseAll() {
    // A pose may show or hide parts that have animators of their own.
    const std::vector<Animator*> animators = Shared<RunningAnimators>();
    for (const Animator* animator : animators) {
        for (const Pose& pose : animator->m_poses)
            Guarded(
                "pose", [&] { pose(*animator); }, &typeid(Animator));
    }
}

void Animator::OnEnable() {
    m_enabledAt = EngineTime();
    Shared<RunningAnimators>().push_back(this);
}

void Animator::OnDisable() {
    std::erase(Shared<RunningAnimators>(), this);
}

const Animator::Parameter* Animator::Lookup(std::string_view name) const {
    for (const Parameter& parameter : m_parameters) {
        if (parameter.name == name) return &parameter;
    }
    return nullptr;
}

void Animator::Change(std::string_view name, float value) {
    Parameter changed{std::string(name), value, GetFloat(name), EngineTime(), Clock(name)};
    if (const Parameter* parameter = Lookup(name)) {
        m_parameters[parameter - m_parameters.data()] = std::move(changed);
    } else {
        m_parameters.push_back(std::move(changed));
    }
}

}  // namespace engine
