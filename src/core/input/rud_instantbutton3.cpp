/*
 * Turns the pointer messages from InputManager into sounds, a change of scale and messages to a
 * target object. A press moves the state from idle to pressed, and Reset brings it back on release
 * or when the component is disabled. Every message to the target goes through Tell, which drops
 * those that are not set.
 */
#include "core/input/rud_instantbutton3.h"

#include "core/sound/SoundManager.h"
#include "engine/physics/Collider.h"
#include "platform/Input.h"
#include "platform/Screen.h"

namespace {

constexpr float kMaxTapTravel = 0.08f;  // of the screen's height, across as well as up
constexpr float kUsualTargetScale = 1.1f;
constexpr Vec3 kDefaultColliderSize{1, 1, 0.2f};

}  // namespace

void rud_instantbutton3::OnCreate() {
    Listen(kHandleButtonPress, &rud_instantbutton3::HandleButtonPress);
    Listen(kHandleButtonHold, &rud_instantbutton3::HandleButtonHold);
    Listen(kHandleButtonRelease, &rud_instantbutton3::HandleButtonRelease);
}

void rud_instantbutton3::OnStart() {
    if (targetScale == 0) targetScale = kUsualTargetScale;
    // A zero scale is not taken over, as the button would then return to an invisible size after
    // each press; the default of 1 stays.
    if (Object().LocalScale() != Vec3{0}) defaultScale = Object().LocalScale();
    if (!Find<Collider>()) Object().Add<Collider>().AsBox(kDefaultColliderSize);
}

void rud_instantbutton3::HandleButtonPress(Vec3 pos3) {
    // A press while the button is already pressed is ignored, so the starting point of the gesture
    // stays.
    if (eCurrentState != ButtonState::eIdle) return;
    initialTouchPoint = m_currentTouchPoint = Vec2{pos3};
    Object().SetLocalScale(defaultScale * targetScale);
    SoundManager::PlayOneShot(buttonPressedSound);
    eCurrentState = ButtonState::ePressed;
    Tell(pressMessageName);
}

void rud_instantbutton3::HandleButtonHold(Vec3 pos3) {
    m_currentTouchPoint = Vec2{pos3};
    Tell(holdMessageName);
}

void rud_instantbutton3::HandleButtonRelease(Vec3 pos3) {
    m_currentTouchPoint = Vec2{pos3};
    // The scale and the state go back first, so a release that is then dropped still leaves the
    // button idle.
    Reset();
    if (!targetObject || !releaseMessageName || (MovedTooFar() && !allowInputEvenIfMovedTooFar)) return;
    SoundManager::PlayOneShot(buttonReleasedSound);
    Tell(releaseMessageName);
}

void rud_instantbutton3::HandleSecondTouchHold() {
    const auto touches = platform::Touches();
    const auto firstTwo = touches.first(std::min<std::size_t>(touches.size(), 2));
    if (std::ranges::count(firstTwo, platform::TouchPhase::Moved, &platform::Touch::phase) > 0) Tell(hold2MessageName);
}

bool rud_instantbutton3::MovedTooFar() const {
    // With a screen 1000 pixels high, a move of 80 pixels along either axis is too far. Both axes
    // are divided by the height, so the limit is the same distance in both directions.
    const Vec2 travel =
        glm::abs(m_currentTouchPoint - initialTouchPoint) / static_cast<float>(platform::ScreenHeight());
    return travel.x >= kMaxTapTravel || travel.y >= kMaxTapTravel;
}

void rud_instantbutton3::Tell(const Message<>* message) const {
    if (!message || !targetObject || !targetObject->IsActiveInScene()) return;
    if (!targetObject->Send(*message)) LogError("{} has no receiver for {}", targetObject->Name(), message->Name());
}

void rud_instantbutton3::Reset() {
    // Only a pressed button has its scale restored, so a second call changes nothing.
    if (std::exchange(eCurrentState, ButtonState::eIdle) == ButtonState::ePressed) Object().SetLocalScale(defaultScale);
}
