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

/// Lists the largest textures in memory. It walks all of them every frame, so it belongs in developer scenes only.
class TextureProfiler final : public Component {
public:
    /// "Unknown" for a texture that is not in the list of paths.
    std::string_view PathOf(const std::string& textureName) const;

    Handle<Text> m_text;

private:
    void OnStart() override;
    void OnUpdate() override;

    std::map<std::string, std::string> m_texturePaths;  // by name
};
