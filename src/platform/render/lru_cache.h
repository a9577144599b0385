// A bounded least-recently-used map, so static screens reuse rasterised text and sprites.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <unordered_map>
#include <utility>

namespace wz {

// Bounded by the summed cost of its entries (bytes, or 1 per entry). `on_evict` releases what
// an evicted value owns (a texture), so the cache can hold backend handles.
template <class Key, class Value, class Hash = std::hash<Key>>
class LruCache {
  public:
    using Evict = std::function<void(Value&)>;

    explicit LruCache(size_t budget, Evict on_evict = {})
        : budget_(budget), on_evict_(std::move(on_evict)) {}
    ~LruCache() { clear(); }
    LruCache(const LruCache&) = delete;
    LruCache& operator=(const LruCache&) = delete;

    // The value, marked as just used; null when absent.
    Value* find(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, it->second);
        return &it->second->value;
    }

    // Stores a value (replacing any under the same key) and evicts the oldest over budget.
    // The newest entry always stays, even when it alone is over budget.
    Value& put(const Key& key, Value value, size_t cost = 1) {
        erase(key);
        entries_.push_front(Entry{key, std::move(value), cost});
        index_[key] = entries_.begin();
        used_ += cost;
        while (used_ > budget_ && entries_.size() > 1) evict_back();
        return entries_.front().value;
    }

    void erase(const Key& key) {
        auto it = index_.find(key);
        if (it == index_.end()) return;
        release(*it->second);
        entries_.erase(it->second);
        index_.erase(it);
    }

    void clear() {
        while (!entries_.empty()) evict_back();
    }

    size_t size() const { return entries_.size(); }
    size_t used() const { return used_; }

  private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };

    void release(Entry& e) {
        used_ -= e.cost;
        if (on_evict_) on_evict_(e.value);
    }

    void evict_back() {
        Entry& e = entries_.back();
        release(e);
        index_.erase(e.key);
        entries_.pop_back();
    }

    size_t budget_;
    size_t used_ = 0;
    Evict on_evict_;
    std::list<Entry> entries_;
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> index_;
};

}  // namespace wz
