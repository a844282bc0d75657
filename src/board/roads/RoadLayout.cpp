/*
 * Turns a list of steps into road pieces: LayOutRoad() walks from tile to tile, and for each one
 * PieceBetween() picks the piece whose open sides match the way in and the way out.
 */
#include "board/roads/RoadLayout.h"

#include <optional>
#include <utility>

namespace {

using enum Direction;

// Looked up by RoadPiece, so the rows must keep the order of its enumerators.
constexpr PerRoadPiece<std::pair<Direction, Direction>> kOpenSides{{{
    {eLeft, eRight},
    {eUp, eRight},
    {eUp, eDown},
    {eUp, eLeft},
    {eDown, eRight},
    {eDown, eLeft},
}}};

std::optional<RoadPiece> PieceBetween(Direction in, Direction out) {
    // A missing end copies the other and so gives a straight piece. Entering by eRight and leaving
    // by eUp needs eLeft and eUp open, which is eNW.
    if (in == eInvalid) in = out == eInvalid ? eRight : out;
    if (out == eInvalid) out = in;
    if (out == Opposite(in)) return std::nullopt;
    for (RoadPiece piece : kRoadPieces) {
        if (IsOpenOn(piece, Opposite(in)) && IsOpenOn(piece, out)) return piece;
    }
    return std::nullopt;
}

}  // namespace

bool IsOpenOn(RoadPiece piece, Direction side) {
    return kOpenSides[piece].first == side || kOpenSides[piece].second == side;
}

RoadLayout LayOutRoad(TileCoords firstTile, const std::vector<Direction>& steps, Direction leaving) {
    // A road of two tiles always ends straight.
    if (steps.size() == 2) leaving = eInvalid;

    RoadLayout layout{{}, firstTile};
    for (std::size_t k = 0; k < steps.size(); ++k) {
        // The first step enters firstTile itself, so only later steps move on.
        if (k > 0) layout.lastTile = layout.lastTile.Step(steps[k]);
        const Direction out = k + 1 < steps.size() ? steps[k + 1] : leaving;
        if (const auto piece = PieceBetween(steps[k], out)) layout.pieces.push_back({layout.lastTile, *piece});
    }
    return layout;
}
