/*
 * Keeps resources of one type in a table keyed by lower-cased path. Registering only stores the
 * maker; the first lookup runs it, and later lookups share the result.
 */
#include "engine/Resources.h"

#include <algorithm>

#include "platform/Log.h"

namespace engine {

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    }
    return lower;
}

namespace detail {

void ResourceTable::Register(std::string_view path, std::function<Resource()> make) {
    // The null drops the table's hold on a resource made earlier for this path, so the next Find()
    // runs the new maker.
    m_entries[LowerCase(path)] = {std::string(path), std::move(make), nullptr};
}

ResourceTable::Resource ResourceTable::Find(std::string_view path) {
    const auto found = m_entries.find(LowerCase(path));
    if (found == m_entries.end()) return nullptr;
    Entry& entry = found->second;
    // The maker may register other paths in this table: a reference into an unordered_map survives
    // the growth.
    if (!entry.made) entry.made = entry.make();
    return entry.made;
}

std::vector<std::string> ResourceTable::Paths() const {
    std::vector<std::string> paths;
    for (const auto& [key, entry] : m_entries) paths.push_back(entry.path);
    std::sort(paths.begin(), paths.end());
    return paths;
}

void LogMissingResource(std::string_view path) {
    platform::LogError("Prefab not found! ({})", path);
}

}  // namespace detail
}  // namespace engine
