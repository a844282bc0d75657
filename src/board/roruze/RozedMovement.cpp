/*
 * Walks one rozed from tile centre to tile centre. A stride has two halves: HandleDeparting() goes
 * from a centre to the tile's edge, where the next tile becomes the parent, and HandleArriving()
 * goes on to that tile's centre, where the next direction is looked up. Update() settles speed and
 * stuns first, even for a rozed that may not move, and then runs one half. Begin() starts a fresh
 * walk, while ResumeMidStride() works out the half from the rozed's position.
 */
#include "board/roruze/RozedMovement.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/services/Time2.h"
#include "platform/Input.h"

namespace {

constexpr float kWalkingSpeed = 0.445f;  // board units per second
constexpr float kSlowestShare = 0.3f;
constexpr float kSlowWearOffTime = 2.5f;  // seconds
constexpr int kImpassableDistance = 999;
constexpr float kOilFactorWithoutSensor = 0.3f;
constexpr float kOilSteering = 0.8f;
constexpr float kUprightAngle = -90;
constexpr float kTiltBaseYaw = 90;  // lays the tilt base's z axis along the board's x
constexpr float kHalfTurn = 180;
constexpr float kOffCentre = 0.001f;

/// The turn base's angle about its y axis.
constexpr EnumArray<Direction, float, 4> kFacingAngles{{180, 0, 90, 270}};

Vec3 UnitStep(Direction direction) {
    const TileCoords step = TileCoords{}.Step(direction);
    return {step.x, step.y, 0};
}

Vec3 CentreOf(TileCoords tile) {
    return Board::Instance().theMap.GetGameTileLocalPos(tile.x, tile.y);
}

Direction DirectionFrom(TileCoords tile) {
    return Board::Instance().host().GetDirectionTowardDest(tile.x, tile.y);
}

bool CanStepOn(TileCoords at) {
    const Zi2GameTile* tile = Board::Instance().theMap.GetGameTileNull(at);
    return tile && RozedMovement::IsValidDestination(*tile);
}

/// The factor on a step while a power tower's period runs. On oil, roruze slide the way that the device is tilted.
float AccelFactor(Direction direction) {
    const PowerPeriod& power = Board::Instance().power;
    // The whirlwind is tested first, so it stops the step even while oil runs too.
    if (power.Runs(TowerType::Whirlwind)) return 0;
    if (!power.Runs(TowerType::Oil)) return 1;
    const Vec3 tilt = platform::Acceleration();
    // A reading of exactly zero is taken to mean that there is no sensor.
    if (tilt == Vec3{0}) return kOilFactorWithoutSensor;
    // Ranges from 0.2 against the tilt to 1.8 along it, and is never negative, so oil cannot push
    // a rozed backwards. A tilt of 0.25 along the way gives 1 + 0.5 * 0.8 = 1.4; from 0.5 on, the
    // effect is full.
    return 1 + std::clamp(2 * glm::dot(tilt, UnitStep(direction)), -1.f, 1.f) * kOilSteering;
}

}  // namespace

bool RozedMovement::IsValidDestination(const Zi2GameTile& destTile) {
    // Negative distances, and those from kImpassableDistance up, count as having no way to the
    // destination.
    return destTile.distFromDest >= 0 && destTile.distFromDest < kImpassableDistance && !destTile.IsImpassable();
}

void RozedMovement::Begin() {
    currentDirection = DirectionFrom(m_rozed.ParentTile());
    movementMode = MovementMode::eDeparting;
    // Forgetting both makes FaceGameTile() write the lean and the facing anew, whatever the object
    // had before. The limit of a half turn lets it face its way at once.
    m_facing.reset();
    m_lean.reset();
    FaceGameTile(currentDirection, kHalfTurn);
}

void RozedMovement::ResumeMidStride() {
    m_facing = std::nullopt;
    const Vec3 toCentre = CentreOf(m_rozed.ParentTile()) - m_rozed.Object().LocalPosition();
    for (Direction direction : kDirections) {
        // Looks for the direction that leads to the parent tile's centre, which means that the
        // rozed is still arriving. If the centre lies straight behind it, it is already departing,
        // and mode and direction stay as they are: heading eRight and 0.2 past the centre, only
        // eLeft would fit, and that is skipped.
        if (glm::dot(toCentre, UnitStep(direction)) < kOffCentre || direction == Opposite(currentDirection)) continue;
        currentDirection = direction;
        movementMode = MovementMode::eArriving;
        return;
    }
}

void RozedMovement::Update(float seconds) {
    UpdateSpeed(seconds);
    CountDownStuns(seconds);
    const bool isStunned = m_rozed.stunTimeRemaining > 0 && m_rozed.stun2TimeRemaining > 0;
    if (isStunned || m_rozed.isRidingTornado || Time2::instance().IsPaused()) return;

    if (movementMode == MovementMode::eDeparting) {
        HandleDeparting(seconds);
    } else {
        HandleArriving(seconds);
    }
}

float RozedMovement::baseSpeed() const {
    return m_rozed.platter.IsHeldByWhirlwind() ? 0 : m_rozed.speedMultiplier * kWalkingSpeed;
}

void RozedMovement::UpdateSpeed(float seconds) {
    speed = baseSpeed();
    float& slow = m_rozed.slowAmount;
    if (slow > seconds) {
        if (!mySlowEffect) mySlowEffect = m_rozed.slowEffectPrefab->Instantiate(m_rozed.Object());
        // The slow is both the time left and the strength. At 2.5 seconds the rozed keeps 0.3 of
        // its speed, at 1.25 it keeps 0.65, and it gets faster as the time runs out.
        speed *= Lerp(1.f, kSlowestShare, slow / kSlowWearOffTime);
        slow -= seconds;
    } else if (slow > 0) {
        // A remainder of one frame or less is dropped. Clearing the handle along with the effect
        // lets the next slow make a new one.
        slow = 0;
        if (mySlowEffect) std::exchange(mySlowEffect, nullptr)->Destroy();
    }
}

void RozedMovement::CountDownStuns(float seconds) {
    if (m_rozed.stunTimeRemaining > 0) {
        m_rozed.stunTimeRemaining = std::max(m_rozed.stunTimeRemaining - seconds, 0.f);
        // True in a single frame per stun, since the outer test fails once the time is zero. The
        // clamp above makes the exact comparison reliable.
        if (m_rozed.stunTimeRemaining == 0) m_rozed.SetPostStunSlow();
    }
    m_rozed.stun2TimeRemaining = std::max(m_rozed.stun2TimeRemaining - seconds, 0.f);
}

void RozedMovement::HandleDeparting(float seconds) {
    const TileCoords here = m_rozed.ParentTile();
    if (currentDirection == Direction::eInvalid) {
        currentDirection = DirectionFrom(here);
        // With no direction even now, the arriving half takes over, where HasReachedJar() treats
        // this as the end of the walk.
        if (currentDirection == Direction::eInvalid) {
            movementMode = MovementMode::eArriving;
            return;
        }
    } else if (!CanStepOn(here.Step(currentDirection))) {
        // The tile ahead cannot be entered, so it returns to the centre of its own tile. The
        // parent has not changed yet.
        TurnBack(MovementMode::eArriving);
        return;
    }

    // At the edge the parent changes, and with it the centre from which Advance() measures: half a
    // tile past the old centre becomes half a tile short of the new one.
    if (Advance(seconds) >= kGameTileWH / 2) {
        const TileCoords next = here.Step(currentDirection);
        m_rozed.SetParentTile(next.x, next.y);
        movementMode = MovementMode::eArriving;
    }
    FaceGameTile(currentDirection, maxTurnRate * seconds);
}

void RozedMovement::HandleArriving(float seconds) {
    const TileCoords here = m_rozed.ParentTile();
    const Direction heading = currentDirection;
    // The tile being entered has closed and the one behind is open. The rozed departs backwards:
    // 0.3 of a tile short of the centre now reads as 0.3 past it, and at half a tile the tile
    // behind becomes the parent again. If both are closed, it walks on.
    if (!CanStepOn(here) && CanStepOn(here.Step(Opposite(heading)))) {
        TurnBack(MovementMode::eDeparting);
        return;
    }

    if (heading != Direction::eInvalid) {
        if (Advance(seconds) >= 0) StopAtCentre();
        // StopAtCentre() may have replaced currentDirection, so the saved heading is used for this
        // frame's turn.
        FaceGameTile(heading, maxTurnRate * seconds);
    }
    // Comes after the stop, which sets the mode and direction that the test reads.
    if (HasReachedJar()) m_rozed.ReachCookieJar();
}

void RozedMovement::TurnBack(MovementMode mode) {
    movementMode = mode;
    currentDirection = Opposite(currentDirection);
}

float RozedMovement::Advance(float seconds) {
    SceneObject& body = m_rozed.Object();
    const Vec3 step = UnitStep(currentDirection);
    body.SetLocalPosition(body.LocalPosition() + step * (AccelFactor(currentDirection) * speed * seconds));
    // The signed distance from the parent's centre along the way: negative before it, positive
    // beyond.
    return glm::dot(body.LocalPosition() - CentreOf(m_rozed.ParentTile()), step);
}

void RozedMovement::StopAtCentre() {
    SceneObject& body = m_rozed.Object();
    // Only the axis of travel is snapped, which removes the overshoot and leaves any sideways
    // offset. The axis has to be read before currentDirection is replaced below.
    const int axis = UnitStep(currentDirection).x != 0 ? 0 : 1;
    Vec3 position = body.LocalPosition();
    position[axis] = CentreOf(m_rozed.ParentTile())[axis];
    body.SetLocalPosition(position);
    movementMode = MovementMode::eDeparting;
    currentDirection = DirectionFrom(m_rozed.ParentTile());
}

bool RozedMovement::HasReachedJar() const {
    if (currentDirection == Direction::eInvalid) return true;
    const Board& board = Board::Instance();
    const TileCoords here = m_rozed.ParentTile();
    // Departing on the destination tile means that its centre has been reached; merely entering
    // the tile is not enough.
    if (movementMode == MovementMode::eDeparting && here == TileCoords{board.Dest_i, board.Dest_j}) return true;
    // Exit tiles are switched off, so a rozed whose parent is one has walked off the board and
    // need not reach its centre.
    const bool hasLeftByAnExit = !board.theMap.GetGameTile(here.x, here.y).Object().IsActive();
    return hasLeftByAnExit;
}

void RozedMovement::FaceGameTile(Direction direction, float maxTurn) {
    const Board& board = Board::Instance();
    const float lean = board.ARIsEnabled ? kUprightAngle : board.m_debugOverrideRozedAngle;
    // The lean is written only when it changes, or after Begin() has cleared it.
    if (m_lean != lean) m_rozed.myTiltBase->SetLocalEuler({0, kTiltBaseYaw, lean});
    m_lean = lean;

    if (direction == Direction::eInvalid || m_facing == direction) return;
    SceneObject& turnBase = *m_rozed.myTurnBase;
    Vec3 angles = turnBase.LocalEuler();
    const float turn = DeltaAngle(angles.y, kFacingAngles[direction]);
    angles.y += std::clamp(turn, -maxTurn, maxTurn);
    turnBase.SetLocalEuler(angles);
    // The facing is remembered only once the turn is complete, and later calls then return early.
    // With a limit of 10 degrees, a turn of 25 takes three calls: 10, 10 and 5.
    m_facing = std::abs(turn) <= maxTurn ? std::optional{direction} : std::nullopt;
}
