// PrefsStore in the browser: the whole store is one localStorage item, named after the store's
// path, holding every key as JSON, and rewritten by each write. localStorage is written
// synchronously, so the value is in the browser's own storage before the call returns and a
// reload or a killed tab keeps it, as the desktop's committed SQLite write does; it needs no
// worker, no download and no cross-origin set-up, which the SQLite Wasm build on the
// origin-private file system would. The store is a few hundred short keys at most, far below
// the 5 MB an origin gets.
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/base/log.h"
#include "platform/services/prefs_store.h"

extern "C" {
// From wizzle_services.js. The stored text of `name` as malloc'd UTF-8, or null when absent.
char* wz_js_storage_get(const char* name);
// 1 when the item was written (or removed, for a null `value`), 0 when the browser refused.
int wz_js_storage_set(const char* name, const char* value);
}

namespace wz {
namespace {

constexpr const char* kMemoryPath = ":memory:";
constexpr const char* kItemPrefix = "wizzle-prefs ";

using Json = nlohmann::json;

// Keys come from outside; log them quoted and escaped so they cannot forge log lines.
std::string quoted_text(std::string_view text) {
    return Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> stored(const std::string& item) {
    char* text = wz_js_storage_get(item.c_str());
    if (!text) return std::nullopt;
    std::string out(text);
    std::free(text);
    return out;
}

}  // namespace

struct PrefsStore::Impl {
    std::string path;
    std::string item;  // the localStorage name; empty for a store in memory
    bool persistent = false;
    std::map<std::string, PrefsEntry, std::less<>> entries;
    mutable std::mutex mutex;

    // Rewrites the item; a refused write (storage full or switched off) is said once a kind.
    void save(const char* doing, const std::string& what) {
        if (item.empty()) return;
        Json all = Json::object();
        for (const auto& [key, e] : entries)
            all[key] = e.is_text ? Json::array({"string", e.text}) : Json::array({"int", e.number});
        const std::string text = all.dump(-1, ' ', false, Json::error_handler_t::replace);
        if (!wz_js_storage_set(item.c_str(), text.c_str()))
            Log::error("prefs: the browser refused " + std::string(doing) + " " + what + " in " +
                       path + "; it stays for this visit only");
    }

    // Reads the item back; false when it is there but not a store this game wrote.
    bool load(const std::string& text, std::string& problem) {
        Json all = Json::parse(text, nullptr, false);
        if (all.is_discarded() || !all.is_object()) {
            problem = "it is not a JSON object";
            return false;
        }
        for (const auto& [key, v] : all.items()) {
            PrefsEntry e;
            e.key = key;
            if (v.is_array() && v.size() == 2 && v[0] == "int" && v[1].is_number_integer()) {
                const long long n = v[1].get<long long>();
                if (n < INT_MIN || n > INT_MAX) {
                    problem = "the value of " + quoted_text(key) + " is out of range";
                    return false;
                }
                e.number = int(n);
            } else if (v.is_array() && v.size() == 2 && v[0] == "string" && v[1].is_string()) {
                e.is_text = true;
                e.text = v[1].get<std::string>();
            } else {
                problem = "the entry " + quoted_text(key) + " is neither an int nor a string";
                return false;
            }
            entries.emplace(key, std::move(e));
        }
        return true;
    }
};

PrefsStore::PrefsStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
PrefsStore::PrefsStore(PrefsStore&&) noexcept = default;
PrefsStore& PrefsStore::operator=(PrefsStore&&) noexcept = default;
PrefsStore::~PrefsStore() = default;

PrefsStore PrefsStore::open(const std::string& path) {
    auto impl = std::make_unique<Impl>();
    impl->path = path;
    impl->item = kItemPrefix + path;
    impl->persistent = true;
    if (std::optional<std::string> text = stored(impl->item)) {
        std::string problem;
        if (!impl->load(*text, problem)) {
            // Kept under another name, as the desktop moves a broken file aside, so nothing is
            // lost that someone could still read back by hand.
            const std::string aside = impl->item + ".corrupt-" + std::to_string(std::time(nullptr));
            const bool moved = wz_js_storage_set(aside.c_str(), text->c_str()) != 0;
            Log::error("prefs: " + path + " is unreadable (" + problem + "); " +
                       (moved ? "moved it to " + aside.substr(std::strlen(kItemPrefix)) : std::string("could not keep a copy")) +
                       " and starting on defaults");
            impl->entries.clear();
            impl->save("clearing", "the broken store");
        }
    } else if (!wz_js_storage_set(impl->item.c_str(), "{}")) {
        Log::error("prefs: the browser gives this page no storage for " + path +
                   "; keeping preferences in memory for this visit");
        return in_memory();
    }
    return PrefsStore(std::move(impl));
}

PrefsStore PrefsStore::in_memory() {
    auto impl = std::make_unique<Impl>();
    impl->path = kMemoryPath;
    return PrefsStore(std::move(impl));
}

int PrefsStore::get_int(std::string_view key, int def) const {
    if (!impl_) return def;
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->entries.find(key);
    return it == impl_->entries.end() || it->second.is_text ? def : it->second.number;
}

std::string PrefsStore::get_string(std::string_view key, std::string_view def) const {
    if (!impl_) return std::string(def);
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->entries.find(key);
    return it == impl_->entries.end() || !it->second.is_text ? std::string(def) : it->second.text;
}

std::vector<PrefsEntry> PrefsStore::entries() const {
    std::vector<PrefsEntry> all;
    if (!impl_) return all;
    std::lock_guard lock(impl_->mutex);
    for (const auto& [key, e] : impl_->entries) all.push_back(e);
    return all;
}

void PrefsStore::set_int(std::string_view key, int value) {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    PrefsEntry e;
    e.key = std::string(key);
    e.number = value;
    impl_->entries.insert_or_assign(e.key, e);
    impl_->save("writing", quoted_text(key) + " = " + std::to_string(value));
}

void PrefsStore::set_string(std::string_view key, std::string_view value) {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    PrefsEntry e;
    e.key = std::string(key);
    e.is_text = true;
    e.text = std::string(value);
    impl_->entries.insert_or_assign(e.key, e);
    impl_->save("writing", quoted_text(key) + " = " + quoted_text(value));
}

bool PrefsStore::has_key(std::string_view key) const {
    if (!impl_) return false;
    std::lock_guard lock(impl_->mutex);
    return impl_->entries.find(key) != impl_->entries.end();
}

void PrefsStore::delete_key(std::string_view key) {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) return;
    impl_->entries.erase(it);
    impl_->save("deleting", quoted_text(key));
}

void PrefsStore::delete_all() {
    if (!impl_) return;
    std::lock_guard lock(impl_->mutex);
    impl_->entries.clear();
    impl_->save("deleting", "every key");
}

bool PrefsStore::is_persistent() const {
    return impl_ && impl_->persistent;
}

const std::string& PrefsStore::path() const {
    static const std::string kNone;
    return impl_ ? impl_->path : kNone;
}

}  // namespace wz
