/*
 * Estimates what a set of towers does to roruze and obstacles, without playing anything. The
 * constructor takes the towers on the board as posts, and the list is public, so imagined posts
 * can be added and Worth compared before and after. Worth judges whole routes by the tiles
 * covered, while Outguns follows the roruze that are on the board now. Both rest on the tiles that
 * a post works out once, when it is made.
 */
#include "levels/play/Defence.h"

#include "board/Board.h"
#include "board/doodads/Zi2Obstacle.h"
#include "board/roruze/Zi2Rozed.h"
#include "board/tiles/Zi2GameTile.h"
#include "board/towers/TowerBrain.h"

namespace {

constexpr float kSecondsPerTile = 0.56f;  // at a normal rozed's pace
constexpr float kTilesOfFullUse = 3;      // a tower that covers so many fires for as long as a wave files past
constexpr float kWaveLengthInTiles = 7;   // which is worth as much as covering this many more
constexpr float kGainPerBattery = 1.2f;   // less than its 2, since it runs empty
constexpr float kMostSlowing = 0.9f;
constexpr float kLeastExposure = 150;  // keeps the worth of an unguarded route finite

}  // namespace

Post::Post(const Ways& ways, TileCoords tile, TowerType type, int level, const TowerRating& rating)
    : tile(tile), type(type), level(level), rating(rating), covered(ways.Around(tile, rating.reach)) {}

// Keeps the address of ways, which must outlive this object. The posts are a snapshot and do not
// follow later building or selling.
Defence::Defence(const Board& board, const Ways& ways) : m_ways(&ways) {
    for (const Zi2GameTile* tile : board.theMap) {
        if (const TowerBrain* tower = tile->myTower) {
            posts.emplace_back(ways, tile->GetMyTileCoords(), tower->towerType, tower->towerLevel,
                               RateTower(tower->towerType, tower->towerLevel));
        }
    }
}

float Defence::Worth(const std::vector<TileSet>& routes) const {
    std::vector<float> powers;
    for (const Post& post : posts) powers.push_back(post.rating.dps * post.rating.crowdFactor * BatteryFactor(post));

    float worth = 0;
    float traffic = 0;
    // The routes must be in the order of Doors(), and no more than those. The logarithm favours
    // the weakest door: at equal traffic, raising its exposure from 150 to 300 adds as much as
    // raising another's from 1500 to 3000.
    for (size_t door = 0; door < routes.size(); ++door) {
        TileSet slowed;
        float slowing = 0;
        for (const Post& post : posts) {
            if (post.rating.slowing == 0 || (post.covered & routes[door]).none()) continue;
            slowed |= post.covered;
            slowing += post.rating.slowing;
        }
        // Slowing adds up with falling returns and stays below 0.9: two towers of 0.5 each give
        // 0.60, not 1.
        slowing = kMostSlowing * (1 - std::exp(-slowing / kMostSlowing));

        float exposure = kLeastExposure;
        for (size_t i = 0; i < posts.size(); ++i) {
            const TileSet covered = posts[i].covered & routes[door];
            const auto tiles = static_cast<float>(covered.count());
            const auto slowedTiles = static_cast<float>((covered & slowed).count());
            // Without slowing, a tower over 1 tile counts 1 + 7/3 = 3.3, over 3 tiles 3 + 7 = 10,
            // and over 6 tiles 6 + 7 = 13.
            exposure += powers[i] *
                        (tiles + slowing * slowedTiles + kWaveLengthInTiles * std::min(1.f, tiles / kTilesOfFullUse));
        }
        worth += m_ways->Doors()[door].traffic * std::log(exposure);
        traffic += m_ways->Doors()[door].traffic;
    }
    return traffic > 0 ? worth / traffic : 0;
}

float Defence::DpsAgainst(const Zi2Obstacle& obstacle) const {
    float dps = 0;
    for (const Post& post : posts) {
        if (post.rating.hitsObstacles && Reaches(post, obstacle)) dps += post.rating.dps * BatteryFactor(post);
    }
    return dps;
}

bool Defence::Outguns(const Board& board, float margin, float delay) const {
    const auto stepsLeft = [&](const Zi2Rozed* rozed) {
        return board.theMap.GetGameTile(rozed->parentTile_i, rozed->parentTile_j).distFromDest;
    };
    std::vector<Zi2Rozed*> roruze = board.activeRoruze;
    std::stable_sort(roruze.begin(), roruze.end(),
                     [&](const Zi2Rozed* a, const Zi2Rozed* b) { return stepsLeft(a) < stepsLeft(b); });

    // A tower deals with those in front first, in the time until this one has left its reach.
    float healthInFront = 0;
    for (const Zi2Rozed* rozed : roruze) {
        healthInFront += rozed->HP;
        std::vector<int> way;
        for (TileCoords at = rozed->ParentTile();;) {
            way.push_back(m_ways->IdOf(at));
            const Direction step = board.host().GetDirectionTowardDest(at.x, at.y);
            if (step == Direction::eInvalid) break;
            at = at.Step(step);
        }
        // Capped at the last tile, so that the range counted below never starts past its end. A
        // delay of 2.8 seconds costs 5 tiles at normal pace and 10 at twice that.
        const auto tilesMissed =
            std::min<ptrdiff_t>(std::lround(delay * rozed->speedMultiplier / kSecondsPerTile), std::ssize(way) - 1);
        float damage = 0;
        for (const Post& post : posts) {
            const auto tiles =
                std::count_if(way.begin() + tilesMissed, way.end() - 1, [&](int id) { return post.covered[id]; });
            damage += post.rating.dps * post.rating.crowdFactor * static_cast<float>(tiles) * kSecondsPerTile /
                      rozed->speedMultiplier;
        }
        // With 100 and 300 hit points and a margin of 1.5, the towers must be able to do 150 to
        // the first rozed and 600 to the second. One shortfall decides, and a board without roruze
        // gives true.
        if (damage < healthInFront * margin) return false;
    }
    return true;
}

bool Defence::Reaches(const Post& post, const Zi2Obstacle& obstacle) {
    const float halfExtra = obstacle.isLarge ? 0.5f : 0;
    const TileCoords corner = obstacle.GetMyTileCoords();
    // A large obstacle is measured from half a tile past its corner, with half a tile more reach:
    // at an offset of 2 and 0 the distance is 2.55, so a reach of 2.1 is enough.
    const Vec2 offset = Vec2{corner.x - post.tile.x, corner.y - post.tile.y} + halfExtra;
    return glm::length(offset) <= post.rating.reach + halfExtra;
}

float Defence::BatteryFactor(const Post& post) const {
    // Only batteries that share an edge count, and never the post itself, whose distance is 0. Two
    // of them give 1 + 2.4 = 3.4.
    const auto batteries = std::count_if(posts.begin(), posts.end(), [&](const Post& other) {
        return other.type == TowerType::Battery &&
               std::abs(other.tile.x - post.tile.x) + std::abs(other.tile.y - post.tile.y) == 1;
    });
    return 1 + kGainPerBattery * static_cast<float>(batteries);
}
