/*
 * Moves, scales, fades or flips decorations, each from its own phase or timer.
 */
#include "board/effects/Motions.h"

#include "engine/widgets/Image.h"

void Bobber::OnStart() {
    initialPosition = Object().LocalPosition();
    theta = bobCycleOffset;
}

void Bobber::OnUpdate() {
    // Measured from the start position, so the swing cannot drift.
    Object().SetLocalPosition(initialPosition + Vec3{0, std::sin(theta) * bobRange, 0});
    theta += bobSpeed * FrameTime();
}

void Pulsate::OnUpdate() {
    Object().SetLocalScale(1 + std::sin(currentTheta) * pulseRange);
    currentTheta += pulseSpeed * FrameTime();
}

void PulsateAlpha::OnUpdate() {
    // Maps the sine from -1..1 to 0..1, so phase 0 lies halfway between the limits.
    m_imageToPulsate->SetAlpha(Lerp(m_minAlpha, m_maxAlpha, 0.5f + 0.5f * std::sin(currentTheta)));
    currentTheta += m_pulseSpeed * FrameTime();
}

void HackyFlipbboardAnimator::OnUpdate() {
    m_currentFrameTimer -= FrameTime();
    if (m_currentFrameTimer >= 0 || m_frames.empty()) return;
    m_currentFrameTimer = m_frameDelay;
    // Wraps around: of 3 frames, index 2 is followed by 0.
    m_currentFrame = (m_currentFrame + 1) % m_frames.size();
    HideFrames();
    m_frames[m_currentFrame]->SetActive(true);
}

void HackyFlipbboardAnimator::HideFrames() {
    for (SceneObject* frame : m_frames) frame->SetActive(false);
}
