/*
 * Builds sprites whose pixels are made on demand, and keeps a shared catalogue of them. Creation
 * stores a preparer, a painter or a finished texture; texture() runs what is still pending and
 * keeps the result. PrepareTogether does the first stage ahead of time on several threads. The
 * catalogue holds ordinary sprites weakly, so listing them does not keep them alive, but it owns
 * the stock sprites.
 */
#include "engine/render/Sprite.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>

#include "engine/Shared.h"
#include "platform/Threads.h"

namespace engine {
namespace {

constexpr int kStockSize = 128;
constexpr unsigned kMostPreparingThreads = 4;   // the machine is shared with whatever else the player runs
// The formula spans 2 units over 128 pixels, so 3/128 is an edge of one and a half pixels.
constexpr float kStockEdge = 3.f / kStockSize;  // width of a smoothed edge, in formula units

struct SpriteCatalogue {
    std::vector<std::weak_ptr<const Sprite>> all;
    std::map<StockSprite, SpritePtr> stock;
};

// Negative distances lie inside the shape. Coverage is 0 on the outline and reaches 1 at
// kStockEdge within it, so the smoothing never spills outwards.
float Inside(float distance) {
    return Clamp01(-distance / kStockEdge);
}

float StarCoverage(Vec2 point) {
    constexpr float kSector = 2 * kPi / 5;
    // Measured from the upward axis and folded into half of a 72 degree sector, so one straight
    // edge describes the whole star. That edge starts at the tip, 0.98 from the centre, and meets
    // its mirror image at 36 degrees, about 0.48 from the centre.
    const float angle = std::abs(std::remainder(std::atan2(point.x, point.y), kSector));
    const Vec2 folded = glm::length(point) * Vec2(std::sin(angle), std::cos(angle));
    return Inside(glm::dot(folded - Vec2(0, 0.98f), Vec2(0.9f, 0.436f)));
}

float StockCoverage(StockSprite kind, Vec2 point) {
    const float radius = glm::length(point);
    const float nearness = Clamp01(1 - radius);
    switch (kind) {
        case StockSprite::Disc: return Inside(radius - 1);
        case StockSprite::SoftDisc: return glm::smoothstep(0.f, 0.6f, nearness);
        case StockSprite::Glow: return nearness * nearness;
        case StockSprite::Ring: return Inside(std::abs(radius - 0.9f) - 0.09f);
        case StockSprite::Star: return StarCoverage(point);
        case StockSprite::Sparkle:
            // The first term is positive within a four-pointed curve through (0.25, 0.25) and
            // negative beyond it, where it soon cancels the faint round glow of the second.
            return Clamp01(4 * (1 - std::sqrt(std::abs(point.x)) - std::sqrt(std::abs(point.y))) +
                           0.8f * nearness * nearness);
        case StockSprite::Streak: return glm::smoothstep(0.f, 0.8f, 1 - std::abs(point.y));
    }
    return 0;
}

}  // namespace

SpritePtr Sprite::Create(std::string name, int width, int height, Painter painter, SpriteBorder border) {
    std::shared_ptr<Sprite> sprite(new Sprite);
    sprite->m_name = std::move(name);
    sprite->m_width = width;
    sprite->m_height = height;
    sprite->m_border = border;
    sprite->m_painter = std::move(painter);

    auto& all = Shared<SpriteCatalogue>().all;
    // Dead entries are swept only when the vector is full, just before the next entry would make
    // it grow.
    if (all.size() == all.capacity()) std::erase_if(all, [](const auto& entry) { return entry.expired(); });
    all.push_back(sprite);
    return sprite;
}

SpritePtr Sprite::Prepared(std::string name, int width, int height, Preparer preparer, SpriteBorder border) {
    SpritePtr sprite = Create(std::move(name), width, height, nullptr, border);
    sprite->m_preparer = std::move(preparer);
    return sprite;
}

SpritePtr Sprite::Create(std::string name, Texture texture, SpriteBorder border) {
    SpritePtr sprite = Create(std::move(name), texture.width, texture.height, nullptr, border);
    sprite->m_texture = std::move(texture);
    return sprite;
}

SpritePtr Sprite::FromFormula(std::string name, int size, std::function<Color(Vec2)> formula) {
    return Create(std::move(name), size, size, [size, formula = std::move(formula)] {
        Texture texture(size, size);
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x < size; ++x) {
                // Samples pixel centres and flips y, as rows run downwards. With size 128, pixel
                // (0, 0) gives about (-0.992, 0.992), the top left.
                const Vec2 centre = (Vec2(x, size - 1 - y) + 0.5f) / static_cast<float>(size);
                texture.At(x, y) = ToPixel(formula(centre * 2.f - 1.f));
            }
        }
        return texture;
    });
}

const Texture& Sprite::texture() const {
    // The preparer comes first because it yields the painter. Each function is cleared only after
    // it has succeeded, so one that throws is tried again at the next call. Nothing here is
    // locked.
    if (m_preparer) {
        m_painter = m_preparer();
        m_preparer = nullptr;
    }
    if (m_painter) {
        m_texture = m_painter();
        m_painter = nullptr;
    }
    return m_texture;
}

void Sprite::PrepareTogether(std::span<const Sprite* const> sprites) {
    std::vector<const Sprite*> due;
    for (const Sprite* sprite : sprites) {
        if (sprite->m_preparer) due.push_back(sprite);
    }
    if (due.empty()) return;  // as in every frame once a scene has been drawn
    // Sorting by address brings duplicates together for unique. A sprite listed twice would
    // otherwise have its preparer run by two threads at once.
    std::ranges::sort(due);
    due.erase(std::unique(due.begin(), due.end()), due.end());
    // The largest first, so that no thread is left with one at the end while the others wait.
    std::ranges::stable_sort(due, std::greater{},
                             [](const Sprite* sprite) { return sprite->m_width * sprite->m_height; });

    // The shared counter hands out each index once, so no two threads touch the same sprite.
    // Counter and list are captured by reference and must outlive the threads' work.
    std::atomic<std::size_t> next = 0;
    const auto prepare = [&] {
        for (std::size_t i = next++; i < due.size(); i = next++) {
            const Sprite& sprite = *due[i];
            try {
                sprite.m_painter = sprite.m_preparer();
                sprite.m_preparer = nullptr;
            } catch (...) {
                // The drawing thread prepares it again, and there the failure is reported.
            }
        }
    };
    // No more threads than sprites: two due sprites use at most two threads, however many the
    // machine has.
    platform::RunTogether(
        std::min({platform::HardwareThreads(), kMostPreparingThreads, static_cast<unsigned>(due.size())}), prepare);
}

SpritePtr GetStockSprite(StockSprite kind) {
    // Indexed by the enum's value, so the names must stay in the order of StockSprite.
    constexpr const char* kNames[] = {"Disc", "SoftDisc", "Glow", "Ring", "Star", "Sparkle", "Streak"};
    SpritePtr& sprite = Shared<SpriteCatalogue>().stock[kind];
    if (!sprite) {
        sprite = Sprite::FromFormula(kNames[static_cast<int>(kind)], kStockSize,
                                     [kind](Vec2 point) { return kWhite.WithAlpha(StockCoverage(kind, point)); });
    }
    return sprite;
}

std::vector<LoadedTexture> LoadedTextures() {
    std::vector<LoadedTexture> textures;
    for (const auto& entry : Shared<SpriteCatalogue>().all) {
        const SpritePtr sprite = entry.lock();
        // Unpainted sprites are skipped before texture() is called, as that call would paint them.
        // A painted 128 by 128 sprite counts 65536 bytes.
        if (!sprite || !sprite->IsPainted()) continue;
        textures.push_back(
            {sprite->name(), static_cast<std::int64_t>(sprite->texture().pixels.size() * sizeof(Pixel))});
    }
    return textures;
}

}  // namespace engine
