/*
 * Moves the bed through a simple jump along its own up axis and places its sign; a second Jump
 * before landing is ignored.
 */
#include "board/doodads/FancyBed.h"

#include "board/doodads/Zi2NoSmoking.h"
#include "core/services/Time2.h"

namespace {

constexpr float gravity = 4;       // units a second squared
constexpr float jumpSpeed = 1.2f;  // units a second
constexpr float kSignScale = 2;

}  // namespace

void FancyBed::Jump() {
    if (m_jumping) return;
    m_jumping = true;
    currentSpeed = jumpSpeed;
}

void FancyBed::OnUpdate() {
    if (!m_jumping) return;
    // An upright bed rises about 1.2² / (2 * 4) = 0.18 units and lands after about 0.6 seconds.
    Vec3 position = Object().Position() + Object().Up() * currentSpeed * Time2::deltaTime();
    // Strictly below, so a frame of zero length at the take-off height does not end the jump.
    if (position.y < startingHeight) {
        position.y = startingHeight;
        m_jumping = false;
    } else {
        currentSpeed -= gravity * Time2::deltaTime();
    }
    Object().SetPosition(position);
}

void FancyBed::ShowNoSmoking() {
    Zi2NoSmoking::Replace(myNoSmokingSign, Object());
    myNoSmokingSign->SetLocalScale(kSignScale);
}
