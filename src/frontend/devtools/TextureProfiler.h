#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/widgets/Text.h"

struct TexturePathKVP {
    std::string name;
    std::string path;
};

/// Where the textures come from: a resource that may be registered under kPath.
struct TexturePathList {
    static constexpr std::string_view kPath = "paths";

    std::vector<TexturePathKVP> Textures;
};

/// Lists the largest textures in memory. It walks all of them every frame, so it belongs in developer scenes only,
/// and only a debug build lets it: in any other it does nothing.
class TextureProfiler final : public Component {
public:
#ifdef RORUZE_DEBUG_BUILD
    static constexpr bool kProfilesEachFrame = true;
#else
    static constexpr bool kProfilesEachFrame = false;
#endif

    /// "Unknown" for a texture that is not in the list of paths.
    std::string_view PathOf(const std::string& textureName) const;
    /// The total of every loaded texture and the largest of those that have a name, largest first.
    std::string Profile() const;

    Handle<Text> m_text;

private:
    void OnStart() override;
#ifdef RORUZE_DEBUG_BUILD
    void OnUpdate() override;
#endif

    std::map<std::string, std::string> m_texturePaths;  // by name
};
