#include "content/art/worlds/Landforms.h"

#include "content/art/worlds/WorldKit.h"

namespace worldkit {
namespace {

constexpr Color kFoam = Rgb(0xf4fffd);
constexpr Color kShallows = Rgb(0x7fe3dc);
constexpr Color kDeepShallows = Rgb(0x3fc9d2);

/// A point of a cross-section.
struct Rung {
    float out;
    float height;
    Color color;
};

using Section = std::function<std::vector<Rung>(const Station&)>;

enum class Bands { Blended, Crisp };

Vec3 PointOf(const Station& station, const Rung& rung) {
    const Vec2 ground = station.foot + station.out * rung.out;
    return {ground.x, rung.height, ground.y};
}

/// A crisp band takes the colour of the rung that ends it.
Shape Sweep(const std::vector<Station>& stations, const Section& section, Bands bands) {
    Mesh mesh;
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
        return std::vector<Rung>{{0, 0, Lerp(world.ground, cliff.lip, 0.6f)},
                                 {0.12f, 0, cliff.lip},
                                 {kLipWidth, -0.07f, cliff.lip},
                                 {kLipWidth - 0.01f, TurfBottom(cliff, station), Shade(cliff.lip, 0.88f)}};
    };
    // Normals by height, so that separate pieces are shaded as one rounded edge.
    Mesh turf = Sweep(stations, section, Bands::Blended).Smoothed();
    for (MeshVertex& vertex : turf.vertices) {
        const Vec3 sideways = Normalized(vertex.normal * Vec3(1, 0, 1));
        vertex.normal = Normalized(Lerp(Vec3(0, 1, 0), sideways, InverseLerp(0, -0.16f, vertex.position.y) * 0.85f));
    }
    return Shape(std::move(turf));
}

/// `inset` is how far the foot is drawn in behind the line.
Shape Strata(const CliffArt& cliff, const std::vector<Station>& stations, float depth, float inset) {
    struct Layer {
        float depth;  // as a part of the whole
        float out;
    };
    constexpr std::array<Layer, 4> kLayers{{{0.36f, 0.135f}, {0.53f, 0.09f}, {0.74f, 0.07f}, {1, 0}}};
    const auto section = [&](const Station& station) {
        std::vector<Rung> rungs{{0.13f, -0.12f, {}}};
        for (int i = 0; i < 4; ++i) {
            const auto [part, out] = kLayers[i];
            const bool isFoot = i == 3;
            const float bulge = cliff.roughness * (isFoot ? 0 : 0.035f + 0.05f * inset) * Wobble(station.seed, 1 + i);
            const float sag = cliff.roughness * (isFoot && inset == 0 ? 0.18f : 0.055f) * Wobble(station.seed, 5 + i);
            rungs.push_back({out + bulge - inset * std::pow(part, 2.2f), sag - depth * part, cliff.strata[i]});
        }
        return rungs;
    };
    const Shape rock = Sweep(stations, section, Bands::Crisp).Faceted().Mottled(0.05f * cliff.roughness);
    Mesh shaded = rock;
    for (MeshVertex& vertex : shaded.vertices) {
        vertex.color = Shade(vertex.color, vertex.position.y > -0.2f ? 0.62f : 1.14f);  // the turf's shadow
    }
    return Shape(std::move(shaded));
}

Shape Shore(const CliffArt& cliff, const std::vector<Station>& stations) {
    const auto bank = [&](const Station& station) {
        return std::vector<Rung>{{0.13f, -0.12f, Shade(cliff.strata[1], 0.8f)},
                                 {0.2f + 0.03f * Wobble(station.seed, 1), kSeaLevel, cliff.strata[0]}};
    };
    // The water sinks a little outwards, so where two shores overlap the nearer one shows.
    const auto water = [](const Station& station) {
        const auto rung = [](float out, Color color) { return Rung{out, kSeaLevel + 0.02f - 0.1f * out, color}; };
        return std::vector<Rung>{rung(0.1f, kFoam), rung(0.29f + 0.04f * station.hang, kFoam),
                                 rung(0.47f + 0.03f * Wobble(station.seed, 2), kShallows),
                                 rung(0.72f + 0.03f * Wobble(station.seed, 3), kDeepShallows)};
    };
    return Sweep(stations, bank, Bands::Blended).Faceted() + Sweep(stations, water, Bands::Crisp).Glowing();
}

Station StationAlong(const std::vector<Station>& stations, float part) {
    const float place = part * static_cast<float>(stations.size() - 1);
    const auto before = static_cast<std::size_t>(place);
    const Station &from = stations[before], &to = stations[before + 1];
    return {Lerp(from.foot, to.foot, place - before), Lerp(from.out, to.out, place - before)};
}

}  // namespace

Shape BoardCliff(const WorldArt& world, const std::vector<Station>& stations) {
    return Turf(world, stations) +
           (world.cliff.standsInSea ? Shore(world.cliff, stations) : Strata(world.cliff, stations, kCliffDepth, 0));
}

Shape FloatingIsland(const WorldArt& world, float radius, float depth, int seed) {
    const int count = 2 * static_cast<int>(5 + 3.5f * radius);
    std::vector<Station> rim, crags;
    for (int i = 0; i <= count; ++i) {
        const float angle = 2 * kPi * (i % count) / count;
        const Vec2 out(std::sin(angle), -std::cos(angle));
        const float reach =
            radius * (1 + 0.035f * std::sin(3 * angle + seed) + 0.025f * std::sin(5 * angle + 2 * seed));
        rim.push_back({out * reach, out, 100 * seed + i % count, static_cast<float>(i % 2)});
        if (i % 2 == 0) crags.push_back(rim.back());
    }
    const Shape ground = Sweep(
        rim,
        [&](const Station& station) {
            const float reach = glm::length(station.foot);
            return std::vector<Rung>{{-reach, 0, Shade(world.ground, 1.04f)},
                                     {-0.3f, 0, world.ground},
                                     {0, 0, Lerp(world.ground, world.cliff.lip, 0.6f)}};
        },
        Bands::Blended);
    return ground + Turf(world, rim) + Strata(world.cliff, crags, depth, 0.96f * radius);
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
    for (Station& station : back) station.out = -station.out;

    Shape road = Sweep(stations, surface, Bands::Blended) + Sweep(stations, bank, Bands::Blended) +
                 Sweep(back, bank, Bands::Blended);
    for (int i = 0; i < marks; ++i) {
        // Bent with the road, so that a mark narrows on the inside of a corner.
        road += world.roadMark(i).Warped([&](Vec3 p) {
            const Station at = StationAlong(stations, std::clamp((i + 0.5f + 4 * p.x) / marks, 0.f, 0.9999f));
            return PointOf(at, {-p.z, p.y + kRoadLevel + 0.004f, {}});
        });
    }
    return road;
}

}  // namespace worldkit
