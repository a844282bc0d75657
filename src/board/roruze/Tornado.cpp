/*
 * Slides a whirl along the line between two neighbouring tile centres, at a speed set by the tilt.
 * While it has no second tile, each frame looks for an open neighbour downhill; once it has one,
 * it is steered until it passes either end, where ArriveAt() makes that end its tile and clears
 * the second. A touched rozed becomes its child and moves with it from then on.
 */
#include "board/roruze/Tornado.h"

#include "board/Board.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "core/services/Time2.h"
#include "core/sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "platform/Input.h"

namespace {

constexpr float kFlyingHeight = 0.3f;

Zi2GameTile& TileAt(TileCoords at) {
    return Board::Instance().theMap.GetGameTile(at.x, at.y);
}

}  // namespace

void Tornado::OnCreate() {
    Listen(kTriggerContact, [this](const Contact& contact) { CarryOff(contact.other.Object()); });
}

void Tornado::OnStart() {
    if (mySoundLoop && SoundManager::IsSFXEnabled()) mySoundLoop->Play();
}

void Tornado::ArriveAt(int tileX, int tileY) {
    gameTile1 = {tileX, tileY};
    gameTile2.reset();
    Object().SetPosition(TileAt(gameTile1).Object().Position());
}

void Tornado::RespawnAt(int tile1X, int tile1Y, int tile2X, int tile2Y, float x, float y, float z) {
    gameTile1 = {tile1X, tile1Y};
    gameTile2 = tile2X < 0 ? std::nullopt : std::optional{TileCoords{tile2X, tile2Y}};
    Object().SetPosition({x, y, z});
}

void Tornado::OnUpdate() {
    const Vec3 tilt = platform::Acceleration();
    if (!gameTile2) gameTile2 = NeighbourTowards(tilt);
    if (gameTile2) Steer(tilt);
}

std::optional<TileCoords> Tornado::NeighbourTowards(Vec3 tilt) const {
    // The first match wins, not the steepest: a tilt of (0.2, 0.9) goes right if that way is open.
    // A level device matches nothing, so the whirl stays.
    for (Direction side : {Direction::eRight, Direction::eLeft, Direction::eUp, Direction::eDown}) {
        const TileCoords next = gameTile1.Step(side);
        const bool isDownhill = glm::dot(Vec2{tilt}, Vec2{next.x - gameTile1.x, next.y - gameTile1.y}) > 0;
        if (isDownhill && !TileAt(gameTile1).HasWall(side) && Board::Instance().theMap.Contains(next.x, next.y))
            return next;
    }
    return std::nullopt;
}

void Tornado::Steer(Vec3 tilt) {
    const int axis = gameTile1.y == gameTile2->y ? 0 : 1;
    const auto placeOf = [axis](TileCoords tile) { return TileAt(tile).Object().Position()[axis]; };

    // Only the coordinate along the road is carried over; the other comes from the tile centre,
    // which keeps the whirl on the line.
    Vec3 position{Vec2{TileAt(gameTile1).Object().Position()}, -kFlyingHeight};
    position[axis] = Object().Position()[axis] + tilt[axis] * speedScale * Time2::deltaTime();
    Object().SetPosition(position);

    // Sorted copies let it arrive at either end, also when it is tilted back to where it came
    // from. They must be copies, since ArriveAt() clears gameTile2.
    TileCoords low = gameTile1;
    TileCoords high = *gameTile2;
    if (placeOf(low) > placeOf(high)) std::swap(low, high);
    if (position[axis] > placeOf(high)) ArriveAt(high.x, high.y);
    if (position[axis] < placeOf(low)) ArriveAt(low.x, low.y);
}

void Tornado::CarryOff(SceneObject& touched) {
    auto* rozed = touched.Find<Zi2Rozed>();
    // A rozed that is already carried keeps its hook, however often it is touched.
    if (!rozed || rozed->isRidingTornado) return;
    rozed->isRidingTornado = true;
    touched.SetParent(Board::Instance().assets.rozedHookPrefab->Instantiate(Object()));
    touched.SetLocalPosition(Vec3{0});
}
