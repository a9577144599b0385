// Tests for Resources: which content folder is found, and that paths cannot leave it.
#include "platform/services/resources.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/base/log.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one test and puts the old value back.
class ScopedEnv {
  public:
    // A null value unsets the variable. The old value is copied because setenv may invalidate the
    // pointer from getenv, but the name is kept as a bare pointer and must outlive this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    // An empty optional means the variable was not set before, so it is removed again. That
    // differs from restoring an empty string.
    ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class ResourcesTest : public ::testing::Test {
  protected:
    // secret.txt lies beside the content folder, so a path that climbs out has a real file to hit.
    // The folder name holds only the process id, so it is cleared before each test.
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("wz-resources-" + std::to_string(getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "content" / "layouts");
        std::ofstream(dir_ / "content" / "layouts" / "menu.xml", std::ios::binary) << "<a/>\n";
        std::ofstream(dir_ / "secret.txt") << "outside";
        Log::clear_recent();
    }
    void TearDown() override { fs::remove_all(dir_); }
    std::string content() const { return (dir_ / "content").string(); }

    fs::path dir_;
};

TEST_F(ResourcesTest, ReadsFilesInsideTheFolder) {
    const Resources resources(content());
    EXPECT_EQ(resources.read_text("layouts/menu.xml"), "<a/>\n");
    EXPECT_EQ(resources.read_text("./layouts/menu.xml"), "<a/>\n");
    EXPECT_TRUE(resources.exists("layouts/menu.xml"));
    EXPECT_TRUE(resources.exists("layouts"));
    EXPECT_FALSE(resources.exists("layouts/none.xml"));
    EXPECT_EQ(resources.read_text("layouts/none.xml"), std::nullopt);
    // A folder exists but has no text to read, so exists and read_text answer differently for it.
    EXPECT_EQ(resources.read_text("layouts"), std::nullopt);
    EXPECT_EQ(resources.path("layouts/menu.xml"), content() + "/layouts/menu.xml");
}

TEST_F(ResourcesTest, RefusesPathsThatLeaveTheFolder) {
    const Resources resources(content());
    // Even "layouts/..", which only leads back to the root, is refused. The last entry needs its
    // length of 21 to keep the part after the NUL; a C file call would stop there and open
    // menu.xml.
    const std::string escaping[] = {
        "../secret.txt",
        "layouts/../../secret.txt",
        "..",
        "/etc/passwd",
        (dir_ / "secret.txt").string(),
        "layouts/..",
        "",
        std::string("layouts/menu.xml\0../x", 21),
    };
    for (const auto& rel : escaping) {
        // Each entry point must refuse on its own: read_text gives no value, exists says false and
        // path returns an empty string.
        EXPECT_FALSE(Resources::is_safe_relative(rel)) << rel;
        EXPECT_EQ(resources.read_text(rel), std::nullopt) << rel;
        EXPECT_FALSE(resources.exists(rel)) << rel;
        EXPECT_EQ(resources.path(rel), "") << rel;
    }
    EXPECT_TRUE(Log::contains("resources: refused path \"../secret.txt\""));
    EXPECT_TRUE(Resources::is_safe_relative("a..b/c...txt")) << "dots inside a name are fine";
}

TEST_F(ResourcesTest, LocateTakesTheFirstFolderThatExists) {
    const std::string other = (dir_ / "other").string();
    fs::create_directories(other);
    {
        ScopedEnv env("WIZZLE_CONTENT_DIR", other.c_str());
        // The order is the explicit folder, then the variable, then the fallback. Both folders
        // exist here, so the result shows which is preferred.
        EXPECT_EQ(Resources::locate(content()).root(), content()) << "an explicit folder wins";
        EXPECT_EQ(Resources::locate().root(), other);
        // A missing explicit folder is logged and skipped, and the search goes on to the variable.
        EXPECT_EQ(Resources::locate((dir_ / "missing").string()).root(), other);
        EXPECT_TRUE(Log::contains("missing is not a folder"));
    }
    // The temporary string ends with this statement, which is enough because setenv copies the
    // value.
    ScopedEnv env("WIZZLE_CONTENT_DIR", (dir_ / "missing").string().c_str());
    // The test program sits in a build folder, so the source tree's content is what remains.
    const std::string source = (fs::path(WIZZLE_SOURCE_DIR) / "content").lexically_normal();
    const std::string found = Resources::locate().root();
    // The same folder can be spelled in different ways, for instance through a symbolic link, so
    // unequal strings are compared on the file system.
    EXPECT_TRUE(found == source || fs::equivalent(found, source)) << found;
}

TEST(DataDir, FollowsXdgDataHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/tmp/xdg-data");
        EXPECT_EQ(default_data_dir(), "/tmp/xdg-data/wizzle");
    }
    // HOME is replaced so that the expected path does not depend on who runs the test.
    ScopedEnv home("HOME", "/home/player");
    // An empty or relative XDG_DATA_HOME is treated as if it were not set, and the folder under
    // HOME is used.
    for (const char* ignored : {"", "relative/data"}) {
        ScopedEnv xdg("XDG_DATA_HOME", ignored);
        EXPECT_EQ(default_data_dir(), "/home/player/.local/share/wizzle") << ignored;
    }
    ScopedEnv unset("XDG_DATA_HOME", nullptr);
    EXPECT_EQ(default_data_dir(), "/home/player/.local/share/wizzle");
}

TEST_F(ResourcesTest, EnsureDirCreatesParentsAndReportsFailure) {
    const std::string nested = (dir_ / "data" / "a" / "b").string();
    EXPECT_TRUE(ensure_dir(nested));
    EXPECT_TRUE(fs::is_directory(nested));
    EXPECT_TRUE(ensure_dir(nested)) << "an existing folder is fine";
    // A regular file stands where a parent folder would be needed, so creation fails whatever
    // rights the user has.
    const std::string under_file = (dir_ / "secret.txt" / "sub").string();
    EXPECT_FALSE(ensure_dir(under_file));
    EXPECT_TRUE(Log::contains(under_file));
}

}  // namespace
}  // namespace wz
