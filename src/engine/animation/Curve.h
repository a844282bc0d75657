#pragma once

#include <cstddef>
#include <initializer_list>
#include <vector>

namespace engine {

/// A smooth line through keys. It is level at its ends and at its peaks, so it never overshoots a key.
class Curve {
public:
    struct Key {
        float time;
        float value;
    };
    enum class Wrap { Clamp, Loop };

    Curve() = default;
    /// Keys in rising order of time.
    Curve(std::initializer_list<Key> keys, Wrap wrap = Wrap::Clamp) : m_keys(keys), m_wrap(wrap) {}

    /// 0 for a curve without keys.
    float Evaluate(float time) const;

private:
    float SlopeAt(std::size_t index) const;

    std::vector<Key> m_keys;
    Wrap m_wrap = Wrap::Clamp;
};

// Easings take progress, clamp it to 0..1, and go from 0 to 1.
float EaseInOut(float t);
float EaseOut(float t);
/// Shoots a little past 1 and settles.
float EaseOutBack(float t);

}  // namespace engine
