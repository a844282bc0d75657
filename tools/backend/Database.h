#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace backend {

/// Everything that the service keeps. The service and its operator's commands may have it open at the same time.
/// A failure throws std::runtime_error.
class Database {
public:
    /// Only a literal converts to it, so a value can reach a statement only as a bound parameter.
    struct Sql {
        consteval Sql(const char* literal) : text(literal) {}
        const char* text;
    };
    using Parameters = std::initializer_list<std::variant<std::int64_t, std::string_view>>;
    using Row = std::vector<std::string>;

    /// Creates the folder and the tables where they are missing.
    explicit Database(const std::filesystem::path& folder);

    /// Runs `work` alone. When it returns, its changes are on disk; when it throws, there are none.
    void Transaction(const std::function<void()>& work);

    std::vector<Row> Rows(Sql sql, Parameters parameters = {});
    /// The first column of the first row, if there is one.
    std::optional<std::string> Value(Sql sql, Parameters parameters = {});
    /// True when a row has changed.
    bool Change(Sql sql, Parameters parameters = {});

private:
    void Check(int result) const;
    void RunScript(Sql sql);

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> m_connection;
    std::mutex m_transactionMutex;
};

}  // namespace backend
