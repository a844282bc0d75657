/*
 * Moves the plate that carries the figure through three states, checked in order each frame:
 * lifted while the UFO's timer runs, lifted while the whirlwind's hold lasts, or sinking back
 * until it rests. The UFO comes first, so the hold does not run down meanwhile. Once at rest, the
 * plate is left alone.
 */
#include "board/roruze/RozedPlatter.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"

namespace {

constexpr float kWhirlwindEffectScale = 0.84f;
constexpr float kWhirlwindEffectSpacing = 0.18f;
constexpr float kUFOSplatHeight = 0.05f;

}  // namespace

void RozedPlatter::Update(float seconds) {
    // The hold is renewed each frame that the power runs, so its two seconds are counted from the
    // end of the power.
    if (Board::Instance().power.Runs(TowerType::Whirlwind)) ApplyWhirlwindEffect(kWhirlwindHoldTime);
    if (UFOSplatTimer > 0) {
        UFOSplatTimer -= seconds;
        myUFOSplat->SetActive(UFOSplatTimer > 0);
    }

    if (UFOSplatTimer > 0) {
        LiftAndSpin(seconds);
    } else if (IsHeldByWhirlwind()) {
        ShowWhirlwindEffect();
        m_whirlwindEffectSecondsRemaining = std::max(m_whirlwindEffectSecondsRemaining - seconds, 0.f);
        LiftAndSpin(seconds);
    } else if (!m_isAtRest) {
        SetDown(seconds);
    }
}

void RozedPlatter::ShowUFOSplat(float seconds) {
    if (!myUFOSplat) {
        myUFOSplat = Board::Instance().assets.splatUFOPrefab->Instantiate(m_rozed.Object());
        myUFOSplat->SetLocalPosition({0, 0, -kUFOSplatHeight});
    }
    myUFOSplat->SetActive(true);
    UFOSplatTimer = seconds;
}

void RozedPlatter::ShowWhirlwindEffect() {
    // A refusal is not final: this is asked again each frame of the hold, so the effect can still
    // appear once the neighbour has lost its own.
    if (m_myWhirlwindEffect || TooCloseToOtherWhirlwind()) return;
    m_myWhirlwindEffect = Board::Instance().assets.m_whirlwindEffectPrefab->Instantiate(*m_rozed.myTiltBase);
    m_myWhirlwindEffect->SetLocalScale(kWhirlwindEffectScale);
}

bool RozedPlatter::TooCloseToOtherWhirlwind() const {
    const Vec3 here = m_rozed.Object().Position();
    const auto& roruze = Board::Instance().activeRoruze;
    return std::any_of(roruze.begin(), roruze.end(), [&](const Zi2Rozed* other) {
        return other != &m_rozed && other->platter.m_myWhirlwindEffect &&
               glm::distance(here, other->Object().Position()) < kWhirlwindEffectSpacing;
    });
}

void RozedPlatter::LiftAndSpin(float seconds) {
    SceneObject& plate = *m_UFOWhirlwindSpinPlatter;
    plate.SetLocalPosition({0, std::min(plate.LocalPosition().y + m_UFOUpSpeed * seconds, m_UFOMaxHeight), 0});
    plate.Rotate({0, -m_UFOSpinSpeed * seconds, 0});
    m_isAtRest = false;
}

void RozedPlatter::SetDown(float seconds) {
    if (m_myWhirlwindEffect) std::exchange(m_myWhirlwindEffect, nullptr)->Destroy();
    SceneObject& plate = *m_UFOWhirlwindSpinPlatter;
    const float height = std::max(plate.LocalPosition().y - m_UFODownSpeed * seconds, 0.f);
    // Stopping at 0 lets the figure end upright in its turn: at 360 degrees a second and a frame
    // of 0.1 s, 20 degrees become 0, not -16.
    const float angle = std::max(plate.LocalEuler().y - m_UFOSpinSpeed * seconds, 0.f);
    plate.SetLocalPosition({0, height, 0});
    plate.SetLocalEuler({0, angle, 0});
    // The exact comparison works because std::max returns exactly 0 at the end.
    m_isAtRest = height == 0 && angle == 0;
}
