/*
 * Reads a level from a text or a binary file and writes it as text, so a text comes back in the
 * writer's own form.
 */
#include "levels/Show.h"

#include <cstdlib>

#include "core/levels/LevelFormats.h"
#include "platform/Files.h"

int ShowLevel(const std::filesystem::path& file, std::ostream& out, std::ostream& errors) {
    try {
        const auto content = platform::ReadFile(file);
        if (!content) throw FormatError("the file cannot be opened");
        const bool isText = file.string().ends_with(".txt");
        out << WriteLevelText(isText ? ReadLevelText(*content) : ReadLevelFile(*content)) << std::endl;
        // The flush above lets a failed write show up here.
        return out ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const FormatError& error) {
        errors << file.string() << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
