// Tests for PrefsStore: kinds, durability across a killed process, and recovery from bad files.
#include "platform/services/prefs_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Values are written to PrefsStore and read back, first in memory and then through a real file
// that is reopened, damaged or left behind by a killed process. The file tests share a fixture
// that gives each test its own folder and database path. They follow one pattern: prepare the
// file, open the store on it, then check the values and which files were moved aside. A damaged or
// foreign database must give way to an empty, working store while the old file stays in the
// folder.
TEST(PrefsStore, RoundTripsIntsStringsAndDeletes) {
    auto prefs = PrefsStore::in_memory();
    EXPECT_FALSE(prefs.has_key("level"));
    EXPECT_EQ(prefs.get_int("level", 7), 7);
    EXPECT_EQ(prefs.get_string("name", "none"), "none");

    prefs.set_int("level", 12);
    // Writing a key again replaces its value. The smallest int is spelled as a subtraction because
    // 2147483648 does not fit an int, so negating it would not be an int expression.
    prefs.set_int("level", -2147483647 - 1);
    prefs.set_string("name", "Ann");
    prefs.set_string("empty", "");
    EXPECT_TRUE(prefs.has_key("level"));
    EXPECT_EQ(prefs.get_int("level"), -2147483647 - 1);
    EXPECT_EQ(prefs.get_string("name"), "Ann");
    EXPECT_TRUE(prefs.has_key("empty"));
    // An empty string is a stored value, not a missing one, so the default must not appear.
    EXPECT_EQ(prefs.get_string("empty", "default"), "");

    prefs.delete_key("level");
    EXPECT_FALSE(prefs.has_key("level"));
    EXPECT_EQ(prefs.get_int("level", 3), 3);
    EXPECT_TRUE(prefs.has_key("name"));
    prefs.delete_all();
    EXPECT_FALSE(prefs.has_key("name"));
    EXPECT_FALSE(prefs.has_key("empty"));
}

TEST(PrefsStore, ReadingTheOtherKindGivesTheDefault) {
    auto prefs = PrefsStore::in_memory();
    prefs.set_string("text", "42");
    prefs.set_int("number", 42);
    // The text "42" is not converted to a number; the stored kind alone decides whether a read
    // succeeds.
    EXPECT_EQ(prefs.get_int("text", -1), -1);
    EXPECT_EQ(prefs.get_string("number", "def"), "def");

    // Rewriting a key with the other kind replaces the row, it does not keep both.
    prefs.set_int("text", 5);
    EXPECT_EQ(prefs.get_int("text"), 5);
    EXPECT_EQ(prefs.get_string("text", "gone"), "gone");
}

TEST(PrefsStore, KeysAndValuesWithOddCharacters) {
    auto prefs = PrefsStore::in_memory();
    const std::string keys[] = {"it's",
                                "say \"hi\"",
                                "a'; DROP TABLE prefs; --",
                                "line\nbreak",
                                "tab\there",
                                "%_*?",
                                "مستوى",
                                "关卡",
                                "",
                                std::string("nul\0inside", 10)};
    // Each key gets its own number, 1 to 10, and reading starts only after all are written. Two
    // keys that ended up in the same row would show the wrong number.
    int n = 0;
    for (const auto& key : keys) prefs.set_int(key, ++n);
    n = 0;
    for (const auto& key : keys) EXPECT_EQ(prefs.get_int(key), ++n) << key;
    EXPECT_FALSE(prefs.has_key("nul")) << "a key is not cut at an embedded NUL";

    // The explicit length keeps the bytes after the embedded NUL. It also takes in the literal's
    // closing NUL, so the value ends in a NUL byte that has to come back too.
    const std::string value("quote ' \" and NUL \0 end", 24);
    prefs.set_string(keys[2], value);
    // This key held the integer 3 until now, so the write also changes its kind.
    EXPECT_EQ(prefs.get_string(keys[2]), value);
}

class PrefsStoreFile : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test programs running side by side out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("wz-prefs-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        path_ = (dir_ / "prefs.db").string();
        // Some tests look for messages with Log::contains, so those of earlier tests must not be
        // left to match.
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(dir_); }

    // The databases moved aside; a WAL or shared-memory file goes with its database.
    std::vector<std::string> moved_aside() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            const bool companion = name.ends_with("-wal") || name.ends_with("-shm");
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test.
            if (name.rfind("prefs.db.corrupt-", 0) == 0 && !companion) names.push_back(name);
        }
        // directory_iterator promises no order, so the names are sorted to give a stable result.
        std::sort(names.begin(), names.end());
        return names;
    }

    void write_bytes(const std::string& path, std::string_view bytes) {
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a store opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // Checks that path_ now opens as an empty store backed by a file. The second open happens
    // while the first store is still alive, so the value must be visible to another connection
    // without closing the first.
    void expect_fresh_and_working() {
        auto prefs = PrefsStore::open(path_);
        EXPECT_TRUE(prefs.is_persistent());
        EXPECT_EQ(prefs.get_int("anything", 9), 9);
        prefs.set_int("after", 1);
        EXPECT_EQ(PrefsStore::open(path_).get_int("after"), 1);
    }

    fs::path dir_;
    std::string path_;
};

TEST_F(PrefsStoreFile, KeepsValuesAndKindsAcrossReopen) {
    {
        auto prefs = PrefsStore::open(path_);
        EXPECT_TRUE(prefs.is_persistent());
        prefs.set_int("coins", 250);
        prefs.set_string("skin", "fox");
    }
    auto prefs = PrefsStore::open(path_);
    EXPECT_EQ(prefs.get_int("coins"), 250);
    EXPECT_EQ(prefs.get_string("skin"), "fox");
    // The kind is kept in the file as well: after reopening, "coins" is still an integer and gives
    // the default when read as a string.
    EXPECT_EQ(prefs.get_string("coins", "x"), "x");
    EXPECT_TRUE(moved_aside().empty());
}

// The child writes and dies without closing anything; the value must already be committed.
TEST_F(PrefsStoreFile, ValueWrittenJustBeforeAKillSurvives) {
    struct Death {
        const char* name;
        bool sigkill;
    };
    for (const Death death : {Death{"sigkill", true}, Death{"_exit", false}}) {
        SCOPED_TRACE(death.name);
        // Without a new folder the second round would find the first round's values and pass even
        // if nothing was written.
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            Log::set_stderr(false);
            auto prefs = PrefsStore::open(path_);
            prefs.set_int("unlocked", 17);
            prefs.set_string("last", "written");
            // Neither way out runs the destructor of prefs. SIGKILL cannot be caught, and _exit
            // skips destructors and exit handlers; it also stops the child from going on to run
            // the remaining tests.
            if (death.sigkill) raise(SIGKILL);
            _exit(0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // Confirms that the child died in the intended way, since a child that failed earlier
        // would make the checks below mean something else.
        if (death.sigkill) {
            ASSERT_TRUE(WIFSIGNALED(status));
            EXPECT_EQ(WTERMSIG(status), SIGKILL);
        } else {
            ASSERT_TRUE(WIFEXITED(status));
        }
        auto prefs = PrefsStore::open(path_);
        EXPECT_EQ(prefs.get_int("unlocked"), 17);
        EXPECT_EQ(prefs.get_string("last"), "written");
        EXPECT_TRUE(moved_aside().empty());
    }
}

TEST_F(PrefsStoreFile, GarbageFileIsMovedAsideAndKept) {
    const std::string garbage = "this is not a database, just bytes that happen to be long enough";
    write_bytes(path_, garbage);
    // A leftover WAL belongs to the old database, so the new one has to work although this file
    // lay beside its path.
    write_bytes(path_ + "-wal", "stale wal");

    expect_fresh_and_working();

    const auto aside = moved_aside();
    ASSERT_EQ(aside.size(), 1u);
    std::ifstream kept(dir_ / aside[0], std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), garbage);
    EXPECT_TRUE(Log::contains(path_ + " is corrupt"));
    EXPECT_TRUE(Log::contains("moved it to " + (dir_ / aside[0]).string()));
}

TEST_F(PrefsStoreFile, DatabaseOfAnotherShapeIsMovedAside) {
    // Both are valid SQLite files, so only their tables give them away: the first has no prefs
    // table, the second has one with other columns.
    const char* other_schemas[] = {
        "CREATE TABLE scores (id INTEGER PRIMARY KEY, points INTEGER)",
        "CREATE TABLE prefs (name TEXT, number INTEGER)",
    };
    for (const char* schema : other_schemas) {
        SCOPED_TRACE(schema);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);

        expect_fresh_and_working();
        EXPECT_EQ(moved_aside().size(), 1u);
    }
}

TEST_F(PrefsStoreFile, TruncatedDatabaseIsMovedAside) {
    {
        auto prefs = PrefsStore::open(path_);
        for (int i = 0; i < 2000; ++i) prefs.set_string("key" + std::to_string(i), "value");
    }
    const auto size = fs::file_size(path_);
    // More than 8192 bytes means that over 4096 remain after halving. The 100-byte SQLite header
    // survives, so the file still begins like a real database and the damage lies further in.
    ASSERT_GT(size, 8192u);
    fs::resize_file(path_, size / 2);

    expect_fresh_and_working();
    EXPECT_EQ(moved_aside().size(), 1u);
}

TEST_F(PrefsStoreFile, FolderThatCannotHoldAFileFallsBackToMemory) {
    // The parent folder does not exist, and opening the store is expected not to create it. The
    // store must still work, but only for as long as it lives.
    const std::string impossible = (dir_ / "missing-folder" / "prefs.db").string();
    auto prefs = PrefsStore::open(impossible);
    EXPECT_FALSE(prefs.is_persistent());
    EXPECT_TRUE(Log::contains(impossible));
    prefs.set_int("still", 4);
    EXPECT_EQ(prefs.get_int("still"), 4);
}

}  // namespace
}  // namespace wz
