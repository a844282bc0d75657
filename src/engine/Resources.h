#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/Shared.h"

namespace engine {
namespace detail {

/// The resources of one type, by path. Paths ignore letter case.
class ResourceTable {
public:
    using Resource = std::shared_ptr<const void>;

    void Register(std::string_view path, std::function<Resource()> make);
    Resource Find(std::string_view path);
    std::vector<std::string> Paths() const;

private:
    struct Entry {
        std::string path;
        std::function<Resource()> make;
        Resource made;
    };
    std::unordered_map<std::string, Entry> m_entries;
};

template <class T>
struct ResourcesOf : ResourceTable {};

void LogMissingResource(std::string_view path);

}  // namespace detail

/// Templates, sprites, models and sounds by path. Each is made on first use, shared, and lives until teardown.
class Resources {
public:
    /// `make` returns a T or a shared pointer to one. A later registration of a path replaces the earlier.
    template <class T, class Make>
    static void Register(std::string_view path, Make make) {
        Table<T>().Register(path, [make = std::move(make)]() -> std::shared_ptr<const void> {
            if constexpr (std::is_convertible_v<std::invoke_result_t<const Make&>, std::shared_ptr<const T>>) {
                return std::shared_ptr<const T>(make());
            } else {
                return std::shared_ptr<const T>(new T(make()));
            }
        });
    }

    /// Null when nothing is registered there.
    template <class T>
    static const T* Find(std::string_view path) {
        return static_cast<const T*>(Table<T>().Find(path).get());
    }

    /// As Find(), but a missing resource is logged.
    template <class T>
    static const T* Load(std::string_view path) {
        const T* resource = Find<T>(path);
        if (!resource) detail::LogMissingResource(path);
        return resource;
    }

    /// The resource at `path`, made by `make` if it is the first to ask.
    template <class T, class Make>
    static const T& Cached(std::string_view path, Make make) {
        if (const T* resource = Find<T>(path)) return *resource;
        Register<T>(path, std::move(make));
        return *Find<T>(path);
    }

    /// Every registered path of a type, sorted.
    template <class T>
    static std::vector<std::string> Paths() {
        return Table<T>().Paths();
    }

private:
    template <class T>
    static detail::ResourceTable& Table() {
        return Shared<detail::ResourcesOf<T>>();
    }
};

std::string LowerCase(std::string_view text);

}  // namespace engine
