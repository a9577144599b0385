// The game's persistent key-value store of named integers and strings, kept in SQLite.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// Each write is committed before the call returns, so a value survives the process being killed
// right after it. Nothing here throws: storage trouble is logged and reads fall back to defaults.
// A key holds either an int or a string; reading it as the other kind gives the default.
// One stored key: an int or a string.
struct PrefsEntry {
    std::string key;
    bool is_text = false;
    int number = 0;
    std::string text;
    bool operator==(const PrefsEntry&) const = default;
};

class PrefsStore {
  public:
    // Opens (or creates) the store at `path`. An unusable file is moved aside to
    // `<path>.corrupt-<unix time>` and the store starts empty; when no file can be created at
    // all, the store lives in memory for this run.
    static PrefsStore open(const std::string& path);
    static PrefsStore in_memory();

    PrefsStore(PrefsStore&&) noexcept;
    PrefsStore& operator=(PrefsStore&&) noexcept;
    ~PrefsStore();

    int get_int(std::string_view key, int def = 0) const;
    void set_int(std::string_view key, int value);
    std::string get_string(std::string_view key, std::string_view def = "") const;
    void set_string(std::string_view key, std::string_view value);
    bool has_key(std::string_view key) const;
    // Every key, in key order (what a recording of a session starts from and ends with).
    std::vector<PrefsEntry> entries() const;
    void delete_key(std::string_view key);
    void delete_all();

    // False when the store fell back to memory, so the engine can say nothing will be kept.
    bool is_persistent() const;
    const std::string& path() const;

  private:
    struct Impl;
    explicit PrefsStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace wz
