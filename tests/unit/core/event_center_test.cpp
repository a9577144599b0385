// The event bus: its four fixed messages, listener identity, and changes during a broadcast.
#include "core/event_center.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

// Records what reached it. OnPing writes -1, a value no test broadcasts, so a call without an
// argument could not pass for one that carried a number.
struct Hamster {
    std::vector<int> seen;
    void OnNext(int i) { seen.push_back(i); }
    void OnPing() { seen.push_back(-1); }
};

class EventCenterTest : public ::testing::Test {
protected:
    // RemoveListener finds a listener by object and method, so callbacks rebuilt here match those
    // the tests added. The rounds also clear a callback that was added more than once.
    void TearDown() override {
        // The table is class-wide; leave it empty for the next test.
        for (auto t : {EventCenterType::HamsterToNext, EventCenterType::StayTarget, EventCenterType::KeysFly})
            for (int round = 0; round < 4; ++round) {
                // Each removal has its own try: an absent kind or one of another shape throws, and
                // that must not skip the removals after it.
                try { EventCenter::RemoveListener(t, CallBack<int>::of(&a, &Hamster::OnNext)); } catch (...) {}
                try { EventCenter::RemoveListener(t, CallBack<>::of(&a, &Hamster::OnPing)); } catch (...) {}
                try { EventCenter::RemoveListener(t, CallBack<int>::of(&b, &Hamster::OnNext)); } catch (...) {}
            }
    }
    // Callbacks point at these two, so they have to outlive their registrations; TearDown runs
    // before the fixture is destroyed.
    Hamster a, b;
};

TEST_F(EventCenterTest, BroadcastReachesListenersInOrder) {
    EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
    EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&b, &Hamster::OnNext));
    EventCenter::Broadcast(EventCenterType::HamsterToNext, 3);
    EXPECT_EQ(a.seen, std::vector<int>{3});
    EXPECT_EQ(b.seen, std::vector<int>{3});
}

// A listener that left hears nothing more, and the kind it left empty raises no error for the
// next broadcast, whatever shape that broadcast has.
TEST_F(EventCenterTest, AListenerThatLeftHearsNothingAndItsEmptiedKindStaysQuiet) {
    EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
    EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&b, &Hamster::OnNext));
    EventCenter::RemoveListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
    EventCenter::Broadcast(EventCenterType::HamsterToNext, 4);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(b.seen, std::vector<int>{4});
    EventCenter::RemoveListener(EventCenterType::HamsterToNext, CallBack<int>::of(&b, &Hamster::OnNext));
    EXPECT_NO_THROW(EventCenter::Broadcast(EventCenterType::HamsterToNext, 5));
    // With an int listener still registered this call would throw, as the last case of the next
    // test shows; with the entry gone there is no shape to clash with.
    EXPECT_NO_THROW(EventCenter::Broadcast(EventCenterType::HamsterToNext));
    EXPECT_EQ(b.seen, std::vector<int>{4});
}

// In each case only the last call of act may throw; any call before it sets the kind's shape to
// CallBack<int>. The whole message is compared, so a change of wording in the event bus fails
// here.
TEST_F(EventCenterTest, TheFourMessagesNameTheKind) {
    struct Case {
        const char* what;
        std::function<void()> act;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"add of another shape",
         [&] {
             EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
             EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<>::of(&b, &Hamster::OnPing));
         },
         "尝试为事件HamsterToNext添加不同类型的委托，当前事件所对应的委托是CallBack<int>，要添加的委托类型为CallBack"},
        {"remove of an unknown kind",
         [&] { EventCenter::RemoveListener(EventCenterType::StayTarget, CallBack<>::of(&a, &Hamster::OnPing)); },
         "移除监听错误：没有事件码StayTarget"},
        {"remove of another shape",
         [&] {
             EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
             EventCenter::RemoveListener(EventCenterType::HamsterToNext, CallBack<>::of(&a, &Hamster::OnPing));
         },
         "移除监听错误：尝试为事件HamsterToNext移除不同类型的委托，当前委托类型为CallBack<int>，要移除的委托类型为CallBack"},
        {"broadcast of another shape",
         [&] {
             EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
             EventCenter::Broadcast(EventCenterType::HamsterToNext);
         },
         "广播事件错误：事件HamsterToNext对应委托具有不同的类型"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.act();
            // Reached only if act returned normally. It records the failure without leaving the
            // loop, so the cleanup below still runs and the other cases are still tried.
            ADD_FAILURE() << "no error";
        } catch (const EventCenterError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // Three of the cases leave a's OnNext registered, so the table is emptied before the next
        // one starts. The framework's own call at the end then finds nothing left, which the
        // catches absorb.
        TearDown();
    }
    EXPECT_TRUE(a.seen.empty()) << "a failing broadcast calls nobody";
}

TEST_F(EventCenterTest, RemovingTheLastListenerDropsTheKind) {
    auto cb = CallBack<int>::of(&a, &Hamster::OnNext);
    EventCenter::AddListener(EventCenterType::HamsterToNext, cb);
    // An equal callback made afresh from the same object and method removes it.
    EventCenter::RemoveListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
    EXPECT_FALSE(EventCenter::HasEntry(EventCenterType::HamsterToNext));
    EXPECT_THROW(EventCenter::RemoveListener(EventCenterType::HamsterToNext, cb), EventCenterError);
}

// Unlike an unknown kind, an unknown listener of a known kind and the same shape is ignored
// without an error.
TEST_F(EventCenterTest, RemovingAStrangerLeavesOthersInPlace) {
    EventCenter::AddListener(EventCenterType::HamsterToNext, CallBack<int>::of(&a, &Hamster::OnNext));
    EXPECT_NO_THROW(EventCenter::RemoveListener(EventCenterType::HamsterToNext, CallBack<int>::of(&b, &Hamster::OnNext)));
    EventCenter::Broadcast(EventCenterType::HamsterToNext, 1);
    EXPECT_EQ(a.seen, std::vector<int>{1});
}

TEST_F(EventCenterTest, ChangesDuringABroadcastWaitForTheNextOne) {
    auto late = CallBack<int>::of(&b, &Hamster::OnNext);
    // Runs inside the broadcast and adds b while the listeners are being called. Broadcast 7 must
    // therefore miss b, and 8 is the first number b sees.
    auto adder = CallBack<int>::of([&](int) { EventCenter::AddListener(EventCenterType::HamsterToNext, late); });
    EventCenter::AddListener(EventCenterType::HamsterToNext, adder);
    EventCenter::Broadcast(EventCenterType::HamsterToNext, 7);
    EXPECT_TRUE(b.seen.empty());
    EventCenter::Broadcast(EventCenterType::HamsterToNext, 8);
    EXPECT_FALSE(b.seen.empty());
    EXPECT_EQ(b.seen.front(), 8);
    // TearDown can rebuild only callbacks made from a and b. This one wraps a lambda holding a
    // reference to the local late, so it must leave the class-wide table before the test returns.
    EventCenter::RemoveListener(EventCenterType::HamsterToNext, adder);
}

}  // namespace
}  // namespace wz::game
