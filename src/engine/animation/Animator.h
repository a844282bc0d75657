#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace engine {

/// Game logic sets named parameters; the pose, a function of them and of time, moves the model's parts.
/// Poses run only before a frame is drawn, so they must not move anything that logic reads.
class Animator final : public Component {
public:
    using Pose = std::function<void(const Animator&)>;

    Animator() = default;
    explicit Animator(Pose pose) { AddPose(std::move(pose)); }
    Animator& AddPose(Pose pose);

    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetTrigger(std::string_view name);

    float GetFloat(std::string_view name) const;
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }

    /// Seconds since it was enabled.
    float Age() const;
    /// Seconds since a trigger fired or a parameter changed; very many if it never did.
    float Since(std::string_view name) const;
    /// A parameter that eases from its last value to its present one over `seconds`.
    float Blend(std::string_view name, float seconds) const;
    /// A clock that runs at the speed of a float parameter, and like Age() until that is first set.
    float Clock(std::string_view speedName) const;

    /// Poses every running animator. The renderer calls it.
    static void PoseAll();

private:
    struct Parameter {
        std::string name;
        float value = 0;
        float previous = 0;
        double changedAt = 0;
        double clockAtChange = 0;
    };

    void OnEnable() override;
    void OnDisable() override;
    static void CloseUp();
    const Parameter* Lookup(std::string_view name) const;
    void Change(std::string_view name, float value);

    std::vector<Pose> m_poses;
    std::vector<Parameter> m_parameters;
    double m_enabledAt = 0;
    std::size_t m_place = 0;  // in the list of running animators
};

}  // namespace engine
