#include "board/doodads/FancyBed.h"

#include "board/doodads/Zi2NoSmoking.h"
#include "core/services/Time2.h"

namespace {

constexpr float kGravity = 4;       // units a second squared
constexpr float kJumpSpeed = 1.2f;  // units a second
constexpr float kSignScale = 2;

}  // namespace

void FancyBed::Jump() {
    if (m_jumping) return;
    m_jumping = true;
    m_currentSpeed = kJumpSpeed;
}

void FancyBed::OnUpdate() {
    if (!m_jumping) return;
    Vec3 position = Object().Position() + Object().Up() * m_currentSpeed * Time2::deltaTime();
    if (position.y < m_startingHeight) {
        position.y = m_startingHeight;
        m_jumping = false;
    } else {
        m_currentSpeed -= kGravity * Time2::deltaTime();
    }
    Object().SetPosition(position);
}

void FancyBed::ShowNoSmoking() {
    Zi2NoSmoking::Replace(m_myNoSmokingSign, Object());
    m_myNoSmokingSign->SetLocalScale(kSignScale);
}
