/*
 * Finds the two keys around a time and joins them with a cubic whose slopes come from the
 * neighbouring keys; the easings are fixed cubics of clamped progress.
 */
#include "engine/animation/Curve.h"

#include "engine/Math.h"

namespace engine {
namespace {

constexpr float kOvershoot = 1.7f;

}  // namespace

float Curve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    const float start = m_keys.front().time;
    const float length = m_keys.back().time - start;
    // With keys from 1 to 3, time 6 is two lengths too late and becomes 2. A single key has no
    // length to divide by.
    if (m_wrap == Wrap::Loop && length > 0) time -= std::floor((time - start) / length) * length;
    if (time <= start) return m_keys.front().value;

    size_t next = 1;
    while (next < m_keys.size() && m_keys[next].time <= time) ++next;
    // Otherwise the key at next is later than time and the one before it is not, so the span below
    // is above 0.
    if (next == m_keys.size()) return m_keys.back().value;

    const Key& from = m_keys[next - 1];
    const Key& to = m_keys[next];
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The second term bends the line to the slopes at both keys and is 0 at t = 0 and t = 1, so
    // the keys themselves are met exactly.
    return Lerp(from.value, to.value, EaseInOut(t)) +
           span * t * (1 - t) * (SlopeAt(next - 1) * (1 - t) - SlopeAt(next) * t);
}

float Curve::SlopeAt(size_t index) const {
    if (index == 0 || index + 1 == m_keys.size()) return 0;
    const auto slope = [&](size_t i) {
        return (m_keys[i + 1].value - m_keys[i].value) / (m_keys[i + 1].time - m_keys[i].time);
    };
    const float before = slope(index - 1);
    const float after = slope(index);
    // The harmonic mean leans to the flatter side: slopes 1 and 3 give 1.5. Slopes of opposite
    // sign mark a peak or a dip, which stays level.
    return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

float EaseInOut(float t) {
    t = Clamp01(t);
    return t * t * (3 - 2 * t);
}

float EaseOut(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * left;
}

float EaseOutBack(float t) {
    const float left = 1 - Clamp01(t);
    return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
}

}  // namespace engine
