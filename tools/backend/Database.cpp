/*
 * Wraps one SQLite connection that the whole service shares. Rows does the work for every
 * parameterised statement: it prepares, binds, steps and collects text, and Value and Change are
 * thin readings of its outcome. Transaction serialises threads with a mutex and processes with
 * SQLite's write lock. SQLite result codes go through Check, which turns a failure into an
 * exception and so triggers the rollback.
 */
#include "backend/Database.h"

#include <sqlite3.h>

namespace backend {
namespace {

constexpr const char* kFileName = "backend.sqlite";
// How long a statement waits for another process, such as an operator's command, before it fails
// as busy.
constexpr int kLongestWaitForLock = 5000;  // milliseconds

// Runs at each opening, so its statements must be harmless to repeat; a column added here does not
// reach a table that already exists. SQLite treats NULLs as distinct in a unique key, so any
// number of unlinked users fit under UNIQUE (player, provider). The tables files and uploads must
// keep the same columns in the same order, because FinaliseUpload copies whole rows.
constexpr Database::Sql kSchema = R"(
    PRAGMA journal_mode = WAL;
    PRAGMA synchronous = FULL;
    CREATE TABLE IF NOT EXISTS secrets (hash TEXT PRIMARY KEY, kind TEXT, subject TEXT, expires INTEGER);
    CREATE INDEX IF NOT EXISTS secrets_by_expiry ON secrets (expires);
    CREATE TABLE IF NOT EXISTS players (id TEXT PRIMARY KEY);
    CREATE TABLE IF NOT EXISTS devices (hash TEXT PRIMARY KEY, player TEXT);
    CREATE TABLE IF NOT EXISTS users (id TEXT PRIMARY KEY, provider TEXT, name TEXT, player TEXT,
                                      UNIQUE (provider, name), UNIQUE (player, provider));
    CREATE TABLE IF NOT EXISTS files (id TEXT PRIMARY KEY, player TEXT, name TEXT, content BLOB, UNIQUE (player, name));
    CREATE TABLE IF NOT EXISTS uploads (id TEXT PRIMARY KEY, player TEXT UNIQUE, name TEXT, content BLOB);
    CREATE TABLE IF NOT EXISTS objects (player TEXT, name TEXT, json TEXT, PRIMARY KEY (player, name));
    CREATE TABLE IF NOT EXISTS balances (player TEXT, code TEXT, amount INTEGER, PRIMARY KEY (player, code));
    CREATE TABLE IF NOT EXISTS scores (leaderboard TEXT, name TEXT, score INTEGER, PRIMARY KEY (leaderboard, name));
    CREATE TABLE IF NOT EXISTS flags (name TEXT PRIMARY KEY, value INTEGER);
)";

int Bind(sqlite3_stmt* statement, int position, std::int64_t number) {
    return sqlite3_bind_int64(statement, position, number);
}

// SQLITE_STATIC means that SQLite does not copy the text, so it must outlive the statement; the
// arguments of Rows do. The length is passed along, so content may contain zero bytes.
int Bind(sqlite3_stmt* statement, int position, std::string_view text) {
    return sqlite3_bind_text64(statement, position, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Everything comes back as text: an INTEGER 7 arrives as "7", and NULL becomes an empty string. A
// query that must tell NULL from empty has to do so in its SQL.
Database::Row CurrentRow(sqlite3_stmt* statement) {
    Database::Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
        row.push_back(bytes ? std::string(bytes, sqlite3_column_bytes(statement, column)) : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& folder) : m_connection(nullptr, sqlite3_close) {
    // True just when the folder was created now, so the permissions of an existing folder stay as
    // they are.
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    sqlite3* connection = nullptr;
    const int result = sqlite3_open((folder / kFileName).c_str(), &connection);
    // SQLite usually hands out a connection even when opening fails. Taking ownership before the
    // check gets it closed, and gives Check a connection to read the message from.
    m_connection.reset(connection);
    Check(result);
    sqlite3_busy_timeout(connection, kLongestWaitForLock);
    RunScript(kSchema);
}

void Database::Transaction(const std::function<void()>& work) {
    // The connection can hold one transaction at a time, so `work` must not call Transaction
    // itself: it would wait on a mutex that its own thread holds.
    const std::scoped_lock lock(m_transactionMutex);
    // Takes the write lock at once, so any wait for another process happens before `work` starts.
    // A plain BEGIN could fail halfway, when a read has to turn into a write.
    RunScript("BEGIN IMMEDIATE");
    try {
        work();
        RunScript("COMMIT");
    } catch (...) {
        // Some errors make SQLite roll back by itself. A second ROLLBACK would then fail, and its
        // exception would replace the one that tells the real cause.
        if (!sqlite3_get_autocommit(m_connection.get())) RunScript("ROLLBACK");
        throw;
    }
}

std::vector<Database::Row> Database::Rows(Sql sql, Parameters parameters) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(m_connection.get(), sql.text, -1, &statement, nullptr));
    // Finalises the statement on every exit, including a throw from binding or stepping.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> owner(statement, sqlite3_finalize);
    int position = 0;
    for (const auto& parameter : parameters) {
        // SQLite numbers parameters from 1, hence the increment before use. The variant's type
        // selects the Bind overload.
        Check(std::visit([&](auto value) { return Bind(statement, ++position, value); }, parameter));
    }

    std::vector<Row> rows;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(CurrentRow(statement));
    // The loop ends on anything but a row; SQLITE_DONE passes, while a broken constraint or a busy
    // database throws.
    Check(result);
    return rows;
}

std::optional<std::string> Database::Value(Sql sql, Parameters parameters) {
    const std::vector<Row> rows = Rows(sql, parameters);
    return rows.empty() ? std::nullopt : std::optional(rows.front().front());
}

// Meant for INSERT, UPDATE and DELETE: after a SELECT, sqlite3_changes would still report the
// statement before it. An insert skipped by OR IGNORE gives false, which callers use to detect
// conflicts.
bool Database::Change(Sql sql, Parameters parameters) {
    Rows(sql, parameters);
    return sqlite3_changes(m_connection.get()) > 0;
}

void Database::Check(int result) const {
    if (result != SQLITE_OK && result != SQLITE_DONE) {
        throw std::runtime_error(std::string(kFileName) + ": " + sqlite3_errmsg(m_connection.get()));
    }
}

void Database::RunScript(Sql sql) {
    Check(sqlite3_exec(m_connection.get(), sql.text, nullptr, nullptr, nullptr));
}

}  // namespace backend
