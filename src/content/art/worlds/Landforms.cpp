/*
 * Builds cliffs, islands, roads and oil slicks by sweeping a cross-section along a row of
 * stations. A section function turns one station into rungs, and Sweep joins the rungs of
 * neighbouring stations with quads. Board edges and islands share the turf, while the part below
 * is rock, shore or beach. An island makes its own closed row of stations, whereas cliffs, roads
 * and slicks get theirs from the caller. Random variation comes from the station's seed, so equal
 * seeds give equal sections and pieces that meet.
 */
#include "content/art/worlds/Landforms.h"

#include <span>

#include "content/art/worlds/WorldKit.h"

namespace worldkit {
namespace {

constexpr Color kFoam = Rgb(0xf4fffd);
constexpr Color kLagoon = Rgb(0x2cc0d8);
constexpr Color kShallows = Rgb(0x7fe3dc);
constexpr Color kDeepShallows = Rgb(0x3fc9d2);

/// A point of a cross-section.
struct Rung {
    // Counted in lengths of the station's `out`, so a mitre longer than 1 stretches the section
    // sideways. The height is not stretched.
    float out;
    float height;
    Color color;
};

using Section = std::function<std::vector<Rung>(const Station&)>;

// Blended gives a vertex the colour of its own rung, so colours run into each other. Crisp paints
// a whole band in one colour and never reads that of the first rung, which sections may leave
// empty.
enum class Bands { Blended, Crisp };

Vec3 PointOf(const Station& station, const Rung& rung) {
    const Vec2 ground = station.foot + station.out * rung.out;
    return {ground.x, rung.height, ground.y};
}

/// A crisp band takes the colour of the rung that ends it.
Shape Sweep(const std::vector<Station>& stations, const Section& section, Bands bands) {
    Mesh mesh;
    // Fewer than two stations give an empty mesh. Quads share no vertices, since a crisp band
    // needs two colours along one edge. The order of stations and the order of rungs together
    // decide which way the triangles face, so reversing just one of them turns the surface over.
    for (std::size_t i = 1; i < stations.size(); ++i) {
        const std::vector<Rung> left = section(stations[i - 1]), right = section(stations[i]);
        for (std::size_t rung = 1; rung < left.size(); ++rung) {
            const std::size_t firstColor = bands == Bands::Crisp ? rung : rung - 1;
            const std::uint32_t first = mesh.vertices.size();
            mesh.vertices.push_back(
                {.position = PointOf(stations[i - 1], left[rung - 1]), .color = left[firstColor].color});
            mesh.vertices.push_back(
                {.position = PointOf(stations[i], right[rung - 1]), .color = right[firstColor].color});
            mesh.vertices.push_back({.position = PointOf(stations[i], right[rung]), .color = right[rung].color});
            mesh.vertices.push_back({.position = PointOf(stations[i - 1], left[rung]), .color = left[rung].color});
            for (std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(first + corner);
        }
    }
    return Shape(std::move(mesh));
}

float TurfBottom(const CliffArt& cliff, const Station& station) {
    return -0.17f - cliff.drip * station.hang * (1 + 0.5f * Wobble(station.seed));
}

Shape Turf(const WorldArt& world, const std::vector<Station>& stations) {
    const CliffArt& cliff = world.cliff;
    const auto section = [&](const Station& station) {
        // The same mix of ground and lip as the last rung of an island's ground, so that no seam
        // shows where the two meet.
        return std::vector<Rung>{{0, 0, Lerp(world.ground, cliff.lip, 0.6f)},
                                 {0.12f, 0, cliff.lip},
                                 {kLipWidth, -0.07f, cliff.lip},
                                 {kLipWidth - 0.01f, TurfBottom(cliff, station), Shade(cliff.lip, 0.88f)}};
    };
    // Normals by height, so that separate pieces are shaded as one rounded edge.
    Mesh turf = Sweep(stations, section, Bands::Blended).Smoothed();
    for (MeshVertex& vertex : turf.vertices) {
        const Vec3 sideways = Normalized(vertex.normal * Vec3(1, 0, 1));
        // At height 0 the normal points straight up. At -0.07 the blend is 0.07 / 0.16 * 0.85, or
        // about 0.37 of the way to sideways. Smoothing comes first because it supplies the
        // sideways direction used here.
        vertex.normal = Normalized(Lerp(Vec3(0, 1, 0), sideways, InverseLerp(0, -0.16f, vertex.position.y) * 0.85f));
    }
    return Shape(std::move(turf));
}

/// A layer of rock, by its lower edge.
struct Stratum {
    // The last layer has to be exactly 1, which is how Strata recognises the foot.
    float depth;  // as a part of the whole
    float out;
    int color;
};

/// `inset` is how far the foot is drawn in behind the line.
Shape Strata(const CliffArt& cliff, const std::vector<Station>& stations, std::span<const Stratum> layers, float depth,
             float inset) {
    const auto section = [&](const Station& station) {
        // Starts behind the turf, whose lower edge is at -0.17 before any drip, so the top of the
        // rock stays covered. The empty colour is never read in a crisp sweep.
        std::vector<Rung> rungs{{0.12f, -0.12f, {}}};
        for (const Stratum& layer : layers) {
            // Goes 2, 4, 6 and so on with the layers, which leaves the odd number after it for the
            // sag. No two offsets of a station draw the same wobble.
            const int which = 2 * static_cast<int>(rungs.size());
            const bool isFoot = layer.depth == 1;
            const float bulge = cliff.roughness * (isFoot ? 0 : 0.035f + 0.045f * inset) * Wobble(station.seed, which);
            // With an inset the foot runs together near the axis and must stay level to form a
            // point. Without one it may be ragged by 0.2.
            const float sag =
                (isFoot ? (inset > 0 ? 0 : 0.2f) : 0.06f * cliff.roughness) * Wobble(station.seed, which + 1);
            // The power keeps the upper rock steep and draws it in faster lower down: at 0.36 of
            // the depth only about 0.14 of the inset is used, at 0.76 about 0.59.
            rungs.push_back({layer.out + bulge - inset * std::pow(layer.depth, 1.9f), sag - depth * layer.depth,
                             cliff.strata[layer.color]});
        }
        return rungs;
    };
    Mesh rock = Sweep(stations, section, Bands::Crisp).Faceted().Mottled(0.045f * cliff.roughness);
    for (MeshVertex& vertex : rock.vertices) {
        // Only the top rung, at -0.12, is normally this high. Its dark vertices fade into the
        // lighter ones of the layer's lower edge, which looks like shadow under the turf.
        const bool isUnderTurf = vertex.position.y > -0.2f;
        vertex.color = Shade(vertex.color, isUnderTurf ? 0.55f : 1.2f);
    }
    return Shape(std::move(rock));
}

Shape RoundIsland(const WorldArt& world, float radius, int seed,
                  const std::function<Shape(const std::vector<Station>&)>& underside) {
    constexpr std::array kScallop{0.f, 1.3f, 1.5f};
    // A multiple of 3, so that the scallops and the thinned row for the underside both close. A
    // radius of 1 gives 30 steps.
    const int count = 3 * static_cast<int>(6 + 4 * radius);
    std::vector<Station> rim, crags;
    // The loop includes `count`, and the remainders make that last station equal to the first in
    // place, seed and hang, which closes the ring. The sines below use whole multiples of the
    // angle for the same reason.
    for (int i = 0; i <= count; ++i) {
        const float angle = 2 * kPi * (i % count) / count;
        const Vec2 out(std::sin(angle), -std::cos(angle));
        const float reach = radius * (1 + 0.03f * std::sin(3 * angle + seed) + 0.02f * std::sin(5 * angle + 2 * seed));
        rim.push_back({out * reach, out, 100 * seed + i % count / 3, kScallop[i % 3]});
        // The rock takes every third station, where the scallop is 0, and so has broader facets
        // than the turf.
        if (i % 3 == 0) crags.push_back(rim.back());
    }
    const auto ground = [&](const Station& station) {
        // `foot` is `out` times its own length here, so going back by that length lands exactly on
        // the centre.
        return std::vector<Rung>{{-glm::length(station.foot), 0, world.ground},
                                 {-0.3f, 0, world.ground},
                                 {0, 0, Lerp(world.ground, world.cliff.lip, 0.6f)}};
    };
    return Sweep(rim, ground, Bands::Blended) + Turf(world, rim) + underside(crags);
}

Shape Shore(const CliffArt& cliff, const std::vector<Station>& stations) {
    const auto bank = [&](const Station& station) {
        return std::vector<Rung>{{0.13f, -0.12f, Shade(cliff.strata[1], 0.8f)},
                                 {0.2f + 0.03f * Wobble(station.seed, 1), kSeaLevel, cliff.strata[0]}};
    };
    // The water sinks a little outwards, so where two shores overlap the nearer one shows.
    const auto water = [](const Station& station) {
        // The water starts at 0.1, behind the foot of the bank at about 0.2, so no gap opens
        // between them.
        const auto rung = [](float out, Color color) { return Rung{out, kSeaLevel + 0.02f - 0.1f * out, color}; };
        return std::vector<Rung>{rung(0.1f, kFoam), rung(0.29f + 0.04f * station.hang, kFoam),
                                 rung(0.47f + 0.03f * Wobble(station.seed, 2), kShallows),
                                 rung(0.72f + 0.03f * Wobble(station.seed, 3), kDeepShallows)};
    };
    return Sweep(stations, bank, Bands::Blended).Faceted() + Sweep(stations, water, Bands::Crisp).Glowing();
}

Station StationAlong(const std::vector<Station>& stations, float part) {
    // `part` has to stay below 1 and the row needs at least two stations, because the station
    // after `before` is read too. With four stations a part of 0.5 gives 1.5, halfway between the
    // second and third. Seed and hang are not carried over.
    const float place = part * static_cast<float>(stations.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const Station &from = stations[before], &to = stations[before + 1];
    return {Lerp(from.foot, to.foot, place - before), Lerp(from.out, to.out, place - before)};
}

}  // namespace

Shape BoardCliff(const WorldArt& world, const std::vector<Station>& stations) {
    constexpr Stratum kLayers[] = {{0.36f, 0.135f, 0}, {0.5f, 0.09f, 1}, {0.74f, 0.075f, 2}, {1, 0, 3}};
    const CliffArt& cliff = world.cliff;
    return Turf(world, stations) +
           (cliff.standsInSea ? Shore(cliff, stations) : Strata(cliff, stations, kLayers, kCliffDepth, 0));
}

Shape Crag(const WorldArt& world, float radius, float length, int seed) {
    const Color color = world.cliff.strata.back();
    // Modelled with its point up and then turned over, so it hangs below the origin. The jitter is
    // a tenth of the radius and keeps its proportion at any size.
    return Lathe({{radius, 0}, {0.7f * radius, 0.55f * length}, {0, length}}, 5)
        .Turned(180, 36, 0)
        .Jittered(0.1f * radius, seed)
        .Faceted()
        .Gradient(Lerp(color, world.sky.gradient.bottom, 0.3f), Shade(color, 1.15f));
}

Shape FloatingIsland(const WorldArt& world, float radius, float depth, int seed) {
    if (world.cliff.standsInSea) {
        // In the sea the land stands on a second island that serves as its lagoon. The cliff is
        // rebuilt instead of copied because a copied `standsInSea` would make the call below
        // repeat without end.
        WorldArt lagoon = world;
        lagoon.ground = kShallows;
        lagoon.cliff = {.lip = kLagoon, .drip = 0.3f, .strata = world.cliff.strata};
        const auto beach = [&](const std::vector<Station>& line) {
            const auto section = [&](const Station&) {
                // The beach ends at -0.28, just above the lagoon's surface at -0.3. For a radius
                // of 1 the land has 0.85 and its foam reaches about 1.19, inside the lagoon's
                // 1.35.
                return std::vector<Rung>{{0, -0.1f, {}}, {0.2f, -0.28f, world.cliff.strata[0]}, {0.34f, -0.28f, kFoam}};
            };
            return Sweep(line, section, Bands::Crisp).Faceted();
        };
        return RoundIsland(world, radius - 0.15f, seed, beach) +
               FloatingIsland(lagoon, radius + kLagoonWidth, depth, seed).At(0, -0.3f, 0);
    }

    constexpr Stratum kLayers[] = {{0.16f, 0.12f, 0}, {0.23f, 0.04f, 1},  {0.36f, 0.12f, 2}, {0.43f, -0.02f, 1},
                                   {0.58f, 0.04f, 0}, {0.76f, -0.08f, 3}, {1, 0, 3}};
    Shape island = RoundIsland(world, radius, seed, [&](const std::vector<Station>& line) {
        // The inset of 0.96 of the radius nearly cancels the distance to the axis, which varies by
        // up to 5 percent, so the foot closes almost to a point.
        return Strata(world.cliff, line, kLayers, depth, 0.96f * radius);
    });
    for (const float side : {-1.f, 1.f}) {
        // The two crags are 0.43 and 0.57 of the depth long and start at 0.3, so they end at 0.73
        // and 0.87, above the island's own point.
        island += Crag(world, 0.3f * radius, (0.5f + 0.07f * side) * depth, seed)
                      .At(0.52f * side * radius, -0.3f * depth, -0.3f * radius);
    }
    return island;
}

Shape Road(const WorldArt& world, const std::vector<Station>& stations, int marks) {
    const Color kerb = Lerp(world.ground, world.cliff.lip, 0.7f);
    const auto bank = [&](const Station&) {
        return std::vector<Rung>{{0.33f, kRoadLevel, Shade(kerb, 0.72f)},
                                 {0.37f, 0.045f, kerb},
                                 {0.44f, 0.004f, Lerp(kerb, world.ground, 0.6f)}};
    };
    const auto surface = [&](const Station&) {
        const Color edge = Shade(world.road, 0.82f);
        return std::vector<Rung>{{-0.33f, kRoadLevel, edge},
                                 {-0.25f, kRoadLevel, world.road},
                                 {0.25f, kRoadLevel, world.road},
                                 {0.33f, kRoadLevel, edge}};
    };
    std::vector<Station> back(stations.rbegin(), stations.rend());
    // The bank describes only the right-hand side. Turning `out` round gives the left one, and the
    // reversed order keeps its faces the right way up.
    for (Station& station : back) station.out = -station.out;

    Shape road = Sweep(stations, surface, Bands::Blended) + Sweep(stations, bank, Bands::Blended) +
                 Sweep(back, bank, Bands::Blended);
    for (int i = 0; i < marks; ++i) {
        // Bent with the road, so that a mark narrows on the inside of a corner.
        road += world.roadMark(i).Warped([&](Vec3 p) {
            // Each mark owns an equal share of the line, a quarter of a unit long in its own x.
            // With 4 marks, a vertex of mark 1 at x 0.05 lies at (1.5 + 0.2) / 4 = 0.425. The
            // clamp keeps long marks inside the range that StationAlong can take.
            const Station at = StationAlong(stations, std::clamp((i + 0.5f + 4 * p.x) / marks, 0.f, 0.9999f));
            return PointOf(at, {-p.z, p.y + kRoadLevel + 0.004f, {}});
        });
    }
    return road;
}

Shape OilSlick(const std::vector<Station>& stations) {
    constexpr int kSteps = 8;
    // Higher than the 0.004 by which road marks are lifted, so the oil covers them.
    constexpr float kLevel = kRoadLevel + 0.008f;
    constexpr Color kOil = Rgb(0x261f36);
    std::vector<Station> line;
    for (int i = 0; i <= kSteps; ++i) {
        line.push_back(StationAlong(stations, 0.9999f * i / kSteps));
        // The seed serves as the step number here. The section makes one full sine wave of it, so
        // both ends of the slick are unshifted, and at step 2 the sheen is 0.1 to the right.
        line.back().seed = i;
    }
    const auto section = [&](const Station& station) {
        const float wave = std::sin(2 * kPi * station.seed / kSteps);
        const float sheen = 0.1f * wave;
        return std::vector<Rung>{{-0.27f + 0.03f * wave, kLevel, kOil},  {sheen - 0.12f, kLevel, kOil},
                                 {sheen - 0.03f, kLevel, Rgb(0x6a48a8)}, {sheen + 0.03f, kLevel, Rgb(0x2f8f9c)},
                                 {sheen + 0.12f, kLevel, kOil},          {0.27f + 0.03f * wave, kLevel, kOil}};
    };
    return Sweep(line, section, Bands::Blended);
}

}  // namespace worldkit
