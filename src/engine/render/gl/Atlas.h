#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/render/gl/GlObjects.h"

namespace engine {

/// Packs sprites, premultiplied and mip-mapped, into shelves of a few large textures.
class Atlas {
public:
    struct Place {
        GLuint texture = 0;
        Vec2 uvOrigin{0};  // of the sprite's bottom left corner
        Vec2 uvSize{0};
    };

    /// Uploads the sprite when it is new.
    const Place& PlaceOf(const SpritePtr& sprite);
    /// Call it before each frame. Space is not reused piecemeal: when most of it is dead, the packing starts over.
    void ForgetDeadSprites();

private:
    struct Shelf {
        int y, height, usedWidth;
    };
    struct Page {
        glm::ivec2 size{0};
        GlTexture texture{};
        std::vector<Shelf> shelves{};

        std::optional<glm::ivec2> Allocate(glm::ivec2 cell);
    };
    struct Entry {
        std::weak_ptr<const Sprite> source;
        Place place;
        long area = 0;
    };

    /// Binds the page that it returns.
    std::pair<const Page*, glm::ivec2> Allocate(glm::ivec2 cell);

    std::vector<Page> m_pages;
    std::unordered_map<const Sprite*, Entry> m_entries;
    long m_deadArea = 0;
};

}  // namespace engine
