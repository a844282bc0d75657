/*
 * Reports loaded textures by size and looks up asset paths by texture name. The map of paths is
 * filled once, on start, from an optional resource, and without it every lookup gives "Unknown".
 * The report uses none of this and is built afresh on each call.
 */
#include "frontend/devtools/TextureProfiler.h"

#include "engine/render/Sprite.h"

namespace {

constexpr std::size_t kMostRows = 20;

struct TextureInfo {
    std::string name;
    std::int64_t memSize;  // bytes
};

float Megabytes(std::int64_t bytes) {
    return static_cast<float>(bytes) / 1024 / 1024;
}

}  // namespace

std::string_view TextureProfiler::PathOf(const std::string& textureName) const {
    const auto found = m_texturePaths.find(textureName);
    if (found == m_texturePaths.end()) return "Unknown";
    return found->second;
}

void TextureProfiler::OnStart() {
    const auto* list = Resources::Find<TexturePathList>(TexturePathList::kPath);
    if (!list) return;
    for (const TexturePathKVP& entry : list->Textures) {
        // emplace leaves an existing entry alone, so the first path listed for a name wins.
        const bool isNew = m_texturePaths.emplace(entry.name, entry.path).second;
        if (!isNew) Log("IGNORING ASSET WITH DUPLICATE name {} path {}", entry.name, entry.path);
    }
}

#ifdef RORUZE_DEBUG_BUILD
void TextureProfiler::OnUpdate() {
    m_text->SetText(Profile());
}
#endif

std::string TextureProfiler::Profile() const {
    std::vector<TextureInfo> rows;
    std::int64_t total = 0;
    for (const LoadedTexture& texture : LoadedTextures()) {
        // Added before unnamed textures are passed over and the rows are cut to 20, so the total
        // can exceed the sum of the rows.
        total += texture.bytes;
        if (!texture.name.empty()) rows.push_back({texture.name, texture.bytes});
    }
    std::ranges::stable_sort(rows, std::greater{}, &TextureInfo::memSize);
    rows.resize(std::min(rows.size(), kMostRows));

    std::string text = fmt::format("Texture2d Total: {:.2f}MB", Megabytes(total));
    for (const TextureInfo& row : rows) text += fmt::format("\n{:.2f}MB - {}", Megabytes(row.memSize), row.name);
    return text;
}
