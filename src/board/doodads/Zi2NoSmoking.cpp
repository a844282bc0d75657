/*
 * Replaces an owner's sign with a new one just off its surface; once enabled, a sign waits, fades
 * and deactivates itself.
 */
#include "board/doodads/Zi2NoSmoking.h"

#include "board/Board.h"
#include "engine/render/SpriteRenderer.h"

namespace {

constexpr Vec3 kOverOwner{0, 0, -0.1f};

}  // namespace

void Zi2NoSmoking::Replace(Handle<SceneObject>& sign, SceneObject& owner) {
    if (sign) sign->Destroy();
    sign = Board::Instance().assets.noSmokingPrefab->Instantiate(owner);
    sign->SetLocalPosition(kOverOwner);
    sign->SetRotation(kNoRotation);
}

Task Zi2NoSmoking::FadeOut() {
    m_myImage->color = kWhite;
    co_await Seconds(m_fadeDelay);
    for (float left = m_fadeDuration; left > 0; left -= FrameTime()) {
        // With 0.15 of 0.3 seconds left, the alpha is 0.5.
        m_myImage->color.a = left / m_fadeDuration;
        co_await NextFrame();
    }
    Object().SetActive(false);
}
