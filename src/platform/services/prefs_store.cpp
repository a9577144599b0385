// PrefsStore on SQLite: WAL, one autocommitted statement per write, prepared statements kept.
#include "platform/services/prefs_store.h"

#include <sqlite3.h>

#include <climits>
#include <ctime>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/log.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Another instance briefly holding the file must not look like a broken file.
constexpr int kBusyTimeoutMs = 2000;
// SQLite's special name for a private database that vanishes when its connection closes.
constexpr const char* kMemoryPath = ":memory:";
// Both kind words must match the CHECK in kCreateTable, or every write of that kind would be
// refused.
constexpr const char* kKindInt = "int";
constexpr const char* kKindString = "string";

constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "kind TEXT NOT NULL CHECK (kind IN ('int', 'string')), value NOT NULL) WITHOUT ROWID";
constexpr const char* kSelect = "SELECT kind, value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
constexpr const char* kExists = "SELECT 1 FROM prefs WHERE key = ?1";
constexpr const char* kErase = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kEraseAll = "DELETE FROM prefs";
constexpr const char* kSelectAll = "SELECT key, kind, value FROM prefs ORDER BY key";

struct DbCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StmtFinalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using DbPtr = std::unique_ptr<sqlite3, DbCloser>;
using StmtPtr = std::unique_ptr<sqlite3_stmt, StmtFinalizer>;

// Resets a cached statement when a call ends, so no read transaction outlives the call.
struct StmtScope {
    // Borrowed from Impl, which finalizes it; this scope only makes it ready for the next call.
    sqlite3_stmt* stmt;
    ~StmtScope() {
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

// Keys come from outside; log them quoted and escaped so they cannot forge log lines.
std::string quoted(std::string_view text) {
    // Invalid UTF-8 is replaced instead of making dump throw, as the store must not throw over a
    // bad key.
    return nlohmann::json(std::string(text))
        .dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void bind_text(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL, which is not the empty string.
    sqlite3_bind_text(stmt, index, text.data() ? text.data() : "", int(text.size()),
                      SQLITE_TRANSIENT);
}

std::string error_of(sqlite3* db) {
    // SQLite leaves the handle null when it cannot allocate one, and then there is no connection
    // to ask for a message.
    return db ? sqlite3_errmsg(db) : "out of memory";
}

bool is_busy(sqlite3* db) {
    // The low byte is the primary code, so extended codes match too: SQLITE_BUSY_SNAPSHOT is 517,
    // and 517 & 0xff is 5, SQLITE_BUSY. It reflects the latest call on the connection, so ask
    // before making another.
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_BUSY || code == SQLITE_LOCKED;
}

bool exec(sqlite3* db, const char* sql, std::string& problem) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK) return true;
    problem = error_of(db);
    return false;
}

// The first column of the first row, or nullopt with `problem` set.
std::optional<std::string> first_text(sqlite3* db, const char* sql, std::string& problem) {
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &raw, nullptr) != SQLITE_OK) {
        problem = error_of(db);
        return std::nullopt;
    }
    // Takes ownership at once, so each return below finalizes the statement; the text is copied
    // out before that happens.
    StmtPtr stmt(raw);
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW) {
        const auto* text = sqlite3_column_text(raw, 0);
        return std::string(text ? reinterpret_cast<const char*>(text) : "");
    }
    // Running out of rows is no SQLite error, so that case needs a message of its own.
    problem = rc == SQLITE_DONE ? std::string("no result from ") + sql : error_of(db);
    return std::nullopt;
}

// Accepts an empty database (and creates the table) or one whose `prefs` table is ours.
bool check_schema(sqlite3* db, std::string& problem) {
    const auto tables = first_text(db, "SELECT count(*) FROM sqlite_master", problem);
    if (!tables) return false;
    // A newly created file has nothing in sqlite_master. The count is compared as text because
    // first_text returns text.
    if (*tables == "0") return exec(db, kCreateTable, problem);

    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &raw, nullptr) != SQLITE_OK) {
        problem = error_of(db);
        return false;
    }
    StmtPtr stmt(raw);
    constexpr const char* kExpected[] = {"key", "kind", "value"};
    constexpr int kNameColumn = 1;
    constexpr int kPrimaryKeyColumn = 5;
    size_t columns = 0;
    bool matches = true;
    // table_info gives one row per column in table order, and no rows at all when the table does
    // not exist.
    for (; sqlite3_step(raw) == SQLITE_ROW; ++columns) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, kNameColumn));
        const bool primary = sqlite3_column_int(raw, kPrimaryKeyColumn) != 0;
        // The bounds test stands before the kExpected lookup so that a fourth column cannot index
        // past the array. `key` must be the primary key and the other two must not be part of it.
        matches = matches && columns < std::size(kExpected) && name &&
                  std::string_view(name) == kExpected[columns] && primary == (columns == 0);
    }
    // The count catches a table that stops early, such as one with just key and kind, whose rows
    // would all have matched.
    if (matches && columns == std::size(kExpected)) return true;
    problem = columns == 0 ? "it has no prefs table" : "its prefs table has another layout";
    return false;
}

}  // namespace

struct PrefsStore::Impl {
    DbPtr db;  // declared first so the statements below are finalized before it closes
    // A null `select` also marks the whole store as dead; each read and write tests it first.
    StmtPtr select, upsert, exists, erase, erase_all;
    std::string path;
    bool persistent = false;
    // Guards the shared cached statements, whose bindings and position belong to one call at a
    // time. Living in the heap-held Impl, it does not stop PrefsStore from being movable.
    std::mutex mutex;

    // Opens and validates the file; on failure returns null with `problem` and `busy` set.
    static std::unique_ptr<Impl> open_file(const std::string& path, std::string& problem,
                                           bool& busy);

    // The prefs table must exist by now, because SQLite resolves table names while preparing. On
    // failure the statements already prepared stay set, so the caller must drop the Impl or reset
    // `select`.
    bool prepare(std::string& problem) {
        const std::pair<StmtPtr*, const char*> statements[] = {{&select, kSelect},
                                                               {&upsert, kUpsert},
                                                               {&exists, kExists},
                                                               {&erase, kErase},
                                                               {&erase_all, kEraseAll}};
        for (const auto& [target, sql] : statements) {
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v3(db.get(), sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr) !=
                SQLITE_OK) {
                problem = error_of(db.get());
                return false;
            }
            target->reset(raw);
        }
        return true;
    }

    // Runs a write to completion; in autocommit mode that is one committed transaction. A kept
    // store logs each write as it starts and once it is committed, so the log file in the data
    // folder tells what a process killed at any moment had saved and what was under way.
    // `subject` is the key as quoted(key) gives it, or "every key".
    void write(sqlite3_stmt* stmt, std::string_view what, const std::string& subject,
               std::string_view value = {}) {
        if (persistent) {
            Log::info("prefs: " + std::string(what) + " " + subject +
                      (value.empty() ? "" : " = " + std::string(value)));
            // Each of the two lines is in the file as soon as what it says is true, so a
            // process killed at any moment leaves a log that knows what it had saved.
            Log::flush();
        }
        if (sqlite3_step(stmt) != SQLITE_DONE) {
            Log::error("prefs: " + std::string(what) + " " + subject + " in " + path +
                       " failed: " + error_of(db.get()));
            return;
        }
        if (persistent) {
            Log::info("prefs: done " + subject);
            Log::flush();
        }
    }
};

std::unique_ptr<PrefsStore::Impl> PrefsStore::Impl::open_file(const std::string& path,
                                                              std::string& problem, bool& busy) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->persistent = true;
    std::error_code ec;
    const bool fresh = !fs::exists(path, ec) || fs::file_size(path, ec) == 0;
    sqlite3* raw = nullptr;
    const int rc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    impl->db.reset(raw);
    if (rc != SQLITE_OK) {
        problem = error_of(raw);
        busy = raw && is_busy(raw);
        return nullptr;
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A file made just now holds nothing a power cut could take, so setting it up (the switch to
    // WAL, the table) waits on no disk sync; a first start would otherwise spend most of its
    // time on them.
    bool ok = !fresh || (exec(raw, "PRAGMA synchronous=OFF", problem) &&
                         first_text(raw, "PRAGMA journal_mode=MEMORY", problem).has_value());
    // WAL with synchronous=NORMAL keeps every commit across a process kill, only a power
    // cut can lose the last writes.
    ok = ok && first_text(raw, "PRAGMA journal_mode=WAL", problem).has_value();
    const auto integrity = ok ? first_text(raw, "PRAGMA integrity_check", problem) : std::nullopt;
    if (integrity && *integrity != "ok") problem = "integrity check: " + *integrity;
    if (integrity == "ok" && check_schema(raw, problem) &&
        exec(raw, "PRAGMA synchronous=NORMAL", problem) && impl->prepare(problem)) {
        // The WAL keeps every commit; folding it into the file as the store closes would only
        // make every quit wait on two disk syncs, and the next open reads it back all the same.
        sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        return impl;
    }
    busy = is_busy(raw);
    return nullptr;
}

namespace {

// Renames the file with its WAL and shared-memory files; returns the new name, or "" on failure.
std::string move_aside(const std::string& path) {
    const std::string base = path + ".corrupt-" + std::to_string(std::time(nullptr));
    std::string aside = base;
    std::error_code ec;
    // Two moves within one second would share a name, so the later ones get "-2", "-3" and so on,
    // and no earlier copy is overwritten.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    fs::rename(path, aside, ec);
    // The main file goes first; if it cannot be moved, its companion files have not been touched.
    if (ec) return {};
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string from = path + suffix;
        if (!fs::exists(from, ec)) continue;
        // Keeping the suffix after the new name lets SQLite pair the log with the moved database,
        // so commits still in it stay readable there.
        fs::rename(from, aside + suffix, ec);
        // A stale WAL next to the fresh file would be replayed into it.
        if (ec) fs::remove(from, ec);
    }
    return aside;
}

}  // namespace

// The special members are defined here and not in the header because unique_ptr can destroy an
// Impl only where its full type is known.
PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

// Tries the file, then a fresh file at the same path once the old one is moved aside, then memory.
// The caller always gets a store and can ask is_persistent() which sort it is.
PrefsStore PrefsStore::open(const std::string& path) {
    std::string problem;
    bool busy = false;
    if (auto impl = Impl::open_file(path, problem, busy)) return PrefsStore(std::move(impl));
    std::error_code ec;
    // Must come before the move: a busy file may be healthy and in use, and renaming it would take
    // it from the process that holds it.
    if (busy) {
        Log::error("prefs: " + path + " is in use by another process (" + problem +
                   "); keeping preferences in memory for this run");
        return in_memory();
    }
    // If nothing exists at the path, as when its directory is missing, there is nothing to move
    // and a second try is skipped.
    if (fs::exists(path, ec)) {
        const std::string aside = move_aside(path);
        if (aside.empty()) {
            Log::error("prefs: " + path + " is unusable (" + problem +
                       ") and cannot be moved aside; keeping preferences in memory for this run");
            return in_memory();
        }
        Log::error("prefs: " + path + " is corrupt or unreadable (" + problem + "); moved it to " +
                   aside + " and starting on defaults");
        if (auto impl = Impl::open_file(path, problem, busy)) return PrefsStore(std::move(impl));
    }
    Log::error("prefs: cannot create " + path + " (" + problem +
               "); keeping preferences in memory for this run");
    return in_memory();
}

// Leaves `persistent` false. A new memory database is always empty, so the table is created
// without a schema check.
PrefsStore PrefsStore::in_memory() {
    auto impl = std::make_unique<Impl>();
    impl->path = kMemoryPath;
    sqlite3* raw = nullptr;
    sqlite3_open_v2(kMemoryPath, &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    impl->db.reset(raw);
    std::string problem;
    if (!raw || !exec(raw, kCreateTable, problem) || !impl->prepare(problem)) {
        Log::error("prefs: cannot even open an in-memory store (" + problem +
                   "); every read gives its default");
        impl->select.reset();  // the API checks this to know the store is dead
    }
    return PrefsStore(std::move(impl));
}

int PrefsStore::get_int(std::string_view key, int def) const {
    // impl_ is null once the store has been moved from; a null `select` means that not even the
    // memory store could be set up.
    if (!impl_ || !impl_->select) return def;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->select.get();
    // Declared after the lock, so it is destroyed first and the statement is reset while the mutex
    // is still held.
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    if (sqlite3_step(stmt) != SQLITE_ROW) return def;
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!kind || std::string_view(kind) != kKindInt ||
        sqlite3_column_type(stmt, 1) != SQLITE_INTEGER)
        return def;
    const sqlite3_int64 value = sqlite3_column_int64(stmt, 1);
    // A stored 3000000000 does not fit in an int, so the default comes back instead of a truncated
    // number.
    return value < INT_MIN || value > INT_MAX ? def : int(value);
}

std::string PrefsStore::get_string(std::string_view key, std::string_view def) const {
    if (!impl_ || !impl_->select) return std::string(def);
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->select.get();
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    if (sqlite3_step(stmt) != SQLITE_ROW) return std::string(def);
    const auto* kind = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (!kind || std::string_view(kind) != kKindString ||
        sqlite3_column_type(stmt, 1) != SQLITE_TEXT)
        return std::string(def);
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    // Taking the length from SQLite keeps any NUL characters inside the value. The copy is made
    // before the scope resets the statement, which would invalidate the pointer.
    return std::string(text ? text : "", size_t(sqlite3_column_bytes(stmt, 1)));
}

std::vector<PrefsEntry> PrefsStore::entries() const {
    std::vector<PrefsEntry> all;
    if (!impl_ || !impl_->select) return all;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(impl_->db.get(), kSelectAll, -1, &raw, nullptr) != SQLITE_OK) return all;
    std::unique_ptr<sqlite3_stmt, StmtFinalizer> stmt(raw);
    while (sqlite3_step(raw) == SQLITE_ROW) {
        auto column = [raw](int i) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(raw, i));
            return std::string(text ? text : "", size_t(sqlite3_column_bytes(raw, i)));
        };
        PrefsEntry e;
        e.key = column(0);
        e.is_text = column(1) == kKindString;
        if (e.is_text)
            e.text = column(2);
        else
            e.number = int(sqlite3_column_int64(raw, 2));
        all.push_back(std::move(e));
    }
    return all;
}

void PrefsStore::set_int(std::string_view key, int value) {
    if (!impl_ || !impl_->select) return;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->upsert.get();
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    bind_text(stmt, 2, kKindInt);
    sqlite3_bind_int64(stmt, 3, value);
    impl_->write(stmt, "writing", quoted(key), std::to_string(value));
}

void PrefsStore::set_string(std::string_view key, std::string_view value) {
    if (!impl_ || !impl_->select) return;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->upsert.get();
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    bind_text(stmt, 2, kKindString);
    bind_text(stmt, 3, value);
    impl_->write(stmt, "writing", quoted(key), quoted(value));
}

// True for either kind, so get_int can still give its default for a key that exists but holds a
// string.
bool PrefsStore::has_key(std::string_view key) const {
    if (!impl_ || !impl_->select) return false;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->exists.get();
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    return sqlite3_step(stmt) == SQLITE_ROW;
}

void PrefsStore::delete_key(std::string_view key) {
    if (!impl_ || !impl_->select) return;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->erase.get();
    StmtScope scope{stmt};
    bind_text(stmt, 1, key);
    impl_->write(stmt, "deleting", quoted(key));
}

void PrefsStore::delete_all() {
    if (!impl_ || !impl_->select) return;
    std::lock_guard lock(impl_->mutex);
    sqlite3_stmt* stmt = impl_->erase_all.get();
    StmtScope scope{stmt};
    impl_->write(stmt, "deleting", "every key");
}

bool PrefsStore::is_persistent() const {
    return impl_ && impl_->persistent;
}

const std::string& PrefsStore::path() const {
    // Static, so that a moved-from store can still return a valid reference.
    static const std::string kNone;
    return impl_ ? impl_->path : kNone;
}

}  // namespace wz
