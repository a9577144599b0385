// The game's event bus: components that do not know each other exchange notifications by kind.
#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace wz::game {

// Components exchange events through a static table that maps each event kind to one list of
// callbacks. AddListener creates the list with the argument types of its first listener, and
// RemoveListener and Broadcast must then use exactly the same types or an EventCenterError is
// thrown. The lists are stored behind an untyped base class, and a dynamic_cast recovers the typed
// list on each call. Removing the last callback drops the entry, which frees the event kind for
// another signature.
enum class EventCenterType {
    UpdateLevel = 0,
    ReceiveIndex = 1,
    HamsterToNext = 2,
    SignRewardAnim = 3,
    KeysFly = 4,
    FixArQuestionText = 5,
    FixArHintText1 = 6,
    FixArHintText2 = 7,
    StayTarget = 8,
    ExitTarget = 9,
};

const char* event_center_type_name(EventCenterType type);

// Raised for a listener of the wrong shape; carries one of the bus's fixed messages.
class EventCenterError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A listener: a method bound to its object. Two callbacks made from the same object and method
// are equal, so a component can remove what it added without keeping the callback around.
template <class... Args>
class CallBack {
public:
    // Only the raw pointer is kept, so the callback does not keep the object alive. A component
    // must remove its listener before it is destroyed, or a later broadcast would call into a dead
    // object.
    template <class T>
    static CallBack of(T* object, void (T::*method)(Args...)) {
        CallBack cb;
        cb.object_ = object;
        static_assert(sizeof(method) <= sizeof(cb.method_key_));
        // Pointers to methods of different classes have different types and cannot be compared
        // directly, so their bytes serve as the key. The array starts zeroed, which keeps bytes
        // the pointer does not fill equal on both sides.
        std::memcpy(cb.method_key_.data(), &method, sizeof(method));
        cb.fn_ = [object, method](Args... args) { (object->*method)(args...); };
        return cb;
    }
    // A free-standing callback, equal only to its copies.
    static CallBack of(std::function<void(Args...)> fn) {
        CallBack cb;
        static char unique_tag;
        cb.object_ = &unique_tag;
        // The tag's address is shared by all free-standing callbacks of this signature, so the
        // serial is what tells them apart. Copies carry the serial along and stay equal, while
        // wrapping the same function twice gives two unequal callbacks.
        cb.serial_ = ++next_serial_;
        cb.fn_ = std::move(fn);
        return cb;
    }

    void operator()(Args... args) const { fn_(args...); }
    // std::function has no comparison of its own, so equality rests on object, method bytes and
    // serial. Callbacks bound to a method all have serial 0, which leaves the first two to decide.
    bool operator==(const CallBack& o) const {
        return object_ == o.object_ && method_key_ == o.method_key_ && serial_ == o.serial_;
    }

private:
    const void* object_ = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method_key_{};
    uint64_t serial_ = 0;
    std::function<void(Args...)> fn_;
    static inline uint64_t next_serial_ = 0;
};

namespace detail {

// Gives the common types readable names for error messages; the rest fall back to typeid, whose
// text depends on the compiler.
template <class T>
std::string arg_type_name() {
    if constexpr (std::is_same_v<T, int>) return "int";
    else if constexpr (std::is_same_v<T, float>) return "float";
    else if constexpr (std::is_same_v<T, bool>) return "bool";
    else if constexpr (std::is_same_v<T, std::string>) return "string";
    else return typeid(T).name();
}

// For int and string the fold yields "CallBack<int, string>". The first flag is cleared after the
// first name, so the comma goes only between names.
template <class... Args>
std::string callback_type_name() {
    if constexpr (sizeof...(Args) == 0) {
        return "CallBack";
    } else {
        std::string s = "CallBack<";
        bool first = true;
        ((s += (first ? "" : ", ") + arg_type_name<Args>(), first = false), ...);
        return s + ">";
    }
}

// Lets one map hold lists of different signatures. The virtual functions also make the type
// polymorphic, which dynamic_cast needs.
struct ListenerListBase {
    virtual ~ListenerListBase() = default;
    virtual std::string type_name() const = 0;
    virtual bool empty() const = 0;
};

template <class... Args>
struct ListenerList : ListenerListBase {
    std::vector<CallBack<Args...>> callbacks;
    std::string type_name() const override { return callback_type_name<Args...>(); }
    bool empty() const override { return callbacks.empty(); }
};

std::string format_message(const char* pattern, const std::vector<std::string>& args);

}  // namespace detail

// Class-wide, as the game's managers expect: the table lives for the whole process.
class EventCenter {
public:
    template <class... Args>
    static void AddListener(EventCenterType type, const CallBack<Args...>& callback) {
        auto& table = m_EventTable();
        auto it = table.find(type);
        // Only a list that still has callbacks fixes the signature. An empty one of another type
        // fails the cast below and is replaced by a fresh list.
        if (it != table.end() && !it->second->empty() &&
            !dynamic_cast<detail::ListenerList<Args...>*>(it->second.get())) {
            throw EventCenterError(detail::format_message(
                "尝试为事件{0}添加不同类型的委托，当前事件所对应的委托是{1}，要添加的委托类型为{2}",
                {event_center_type_name(type), it->second->type_name(),
                 detail::callback_type_name<Args...>()}));
        }
        auto* list = it == table.end() ? nullptr
                                       : dynamic_cast<detail::ListenerList<Args...>*>(it->second.get());
        if (!list) {
            auto fresh = std::make_unique<detail::ListenerList<Args...>>();
            list = fresh.get();
            table[type] = std::move(fresh);
        }
        // Duplicates are not filtered: a callback added twice is called twice and has to be
        // removed twice.
        list->callbacks.push_back(callback);
    }

    template <class... Args>
    static void RemoveListener(EventCenterType type, const CallBack<Args...>& callback) {
        auto& table = m_EventTable();
        auto it = table.find(type);
        if (it == table.end())
            throw EventCenterError(detail::format_message("移除监听错误：没有事件码{0}",
                                                          {event_center_type_name(type)}));
        if (it->second->empty())
            throw EventCenterError(detail::format_message("移除监听错误：事件{0}没有对应的委托",
                                                          {event_center_type_name(type)}));
        auto* list = dynamic_cast<detail::ListenerList<Args...>*>(it->second.get());
        if (!list)
            throw EventCenterError(detail::format_message(
                "移除监听错误：尝试为事件{0}移除不同类型的委托，当前委托类型为{1}，要移除的委托类型为{2}",
                {event_center_type_name(type), it->second->type_name(),
                 detail::callback_type_name<Args...>()}));
        auto& cbs = list->callbacks;
        // The search runs from the back, so the latest of several equal callbacks goes first:
        // removing A from A, B, A leaves A, B. A callback that is not in the list changes nothing
        // and raises no error.
        for (auto r = cbs.rbegin(); r != cbs.rend(); ++r) {
            if (*r == callback) {
                // A reverse iterator's base() points one element further on, so it is advanced by
                // one first to land on the match itself.
                cbs.erase(std::next(r).base());
                break;
            }
        }
        if (cbs.empty()) table.erase(it);
    }

    template <class... Args>
    static void Broadcast(EventCenterType type, Args... args) {
        auto& table = m_EventTable();
        auto it = table.find(type);
        // Nobody listening is a normal case and not an error, unlike in RemoveListener.
        if (it == table.end()) return;
        // The types are deduced from the call and not converted: a plain string literal arrives as
        // const char* and does not match a list made for std::string.
        auto* list = dynamic_cast<detail::ListenerList<std::decay_t<Args>...>*>(it->second.get());
        if (!list)
            throw EventCenterError(detail::format_message(
                "广播事件错误：事件{0}对应委托具有不同的类型", {event_center_type_name(type)}));
        // Listeners that add or remove listeners while being called change the next broadcast.
        auto snapshot = list->callbacks;
        // The loop runs over a copy, so a listener removed by an earlier one in this round is
        // still called. The arguments are passed on without being moved, so a later listener does
        // not find them emptied.
        for (const auto& cb : snapshot) cb(args...);
    }

    static bool HasEntry(EventCenterType type) { return m_EventTable().count(type) != 0; }

    // A new boot starts with no listeners, as a new process would.
    static void ResetClassState() { m_EventTable().clear(); }

private:
    static std::map<EventCenterType, std::unique_ptr<detail::ListenerListBase>>& m_EventTable();
};

}  // namespace wz::game
