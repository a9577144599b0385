// DailyManager: "Day0" ... "Day4" flag the collected days of the cycle, "LastSignDay" the date.
#include "meta/daily_manager.h"

#include <string>

#include "core/event_center.h"
#include "meta/daily_dates.h"
#include "meta/daily_reward_panel.h"
#include "platform/base/log.h"
#include "platform/engine.h"
#include "platform/services/services.h"
#include "ui/game_log.h"

namespace wz::game {
namespace {

// Keeps a sign-in cycle in the store as one flag per day plus the date of the last collection, and
// derives the rest from these. awake fixes today and yesterday, then CheckSign has
// UpdateDailyState rebuild dailyClasses and opens the panel if a day waits. SignIn records the
// day, broadcasts the event that the day views answer, and rebuilds the states.
constexpr const char* kLastSignDayKey = "LastSignDay";
constexpr const char* kDayKeyPrefix = "Day";
constexpr const char* kClaimButtonName = "claim";
constexpr int kDayCollected = 1;
constexpr int kRewardAnimValue = 1;
constexpr int kDaysDefault = 5;

std::string day_key(int i) {
    return kDayKeyPrefix + std::to_string(i);
}

}  // namespace

// dayNumber is a writable static, so it is put back along with the instance.
void DailyManager::ResetClassState() {
    dayNumber = kDaysDefault;
    instance.reset();
}

void DailyManager::awake() {
    if (!instance) instance = this;
    today = DateText(engine()->services().clock.now());
    yesterday = GetYesterday();
    dailyClasses.assign(size_t(dayNumber), DailyClass{});
    CheckSign();
}

void DailyManager::on_destroy() {
    if (instance.get() == this) instance.reset();
}

std::string DailyManager::lastSignDay() const {
    return engine()->services().prefs->get_string(kLastSignDayKey, "");
}

bool DailyManager::canSignIn() const {
    return today != lastSignDay();
}

std::string DailyManager::GetYesterday() const {
    return YesterdayOf(today);
}

void DailyManager::Init7Day() {
    PrefsStore& prefs = *engine()->services().prefs;
    for (int i = 0; i < dayNumber; ++i) prefs.set_int(day_key(i), 0);
}

// Finds the first day without a flag. If today's collection is already made, the day before that
// one is today's. With Day0 and Day1 set, the result is 2 when the last collection was yesterday
// and 1 when it was today.
int DailyManager::GetThisDayIndex() {
    PrefsStore& prefs = *engine()->services().prefs;
    for (int i = 0; i < dayNumber; ++i) {
        if (prefs.get_int(day_key(i), 0) != 0) continue;
        if (lastSignDay() == today) return i > 0 ? i - 1 : 0;
        return i;
    }
    // All days are collected. On a later date the flags are cleared and the cycle restarts at
    // Day0; on the date of the last collection they stay set, so nothing waits.
    if (lastSignDay() != today) Init7Day();
    return 0;
}

void DailyManager::CheckSign() {
    if (!UpdateDailyState())
        if (DailyRewardPanel* panel = dailyPanel.get()) panel->Show(this);
}

bool DailyManager::UpdateDailyState() {
    // A last collection on neither today nor yesterday breaks the run, and the cycle starts over.
    // This must come before GetThisDayIndex, which reads the flags.
    if (canSignIn() && lastSignDay() != yesterday) Init7Day();
    todayindex = GetThisDayIndex();
    Log::info("今天是签到第" + std::to_string(todayindex + 1) + "天");
    PrefsStore& prefs = *engine()->services().prefs;
    bool waiting = false;
    dailyClasses.assign(size_t(dayNumber), DailyClass{});
    for (int i = 0; i < dayNumber; ++i) {
        DailyClass& day = dailyClasses[size_t(i)];
        day.index = i;
        // The flag is tested before the index because, after a collection, todayindex can name a
        // day already collected. With Day0 and Day1 set and a collection still due, the states are
        // Got, Got, ToGet, Lock, Lock.
        if (prefs.get_int(day_key(i), 0) != 0) {
            day.state = DailyRewradState::Got;
        } else if (i == todayindex) {
            day.state = DailyRewradState::ToGet;
            waiting = true;
        } else {
            day.state = DailyRewradState::Lock;
        }
    }
    return !waiting;
}

void DailyManager::SignIn() {
    if (GameLog* log = GameLog::instance.get())
        log->SignInLog(std::to_string(todayindex + 1), kClaimButtonName);
    PrefsStore& prefs = *engine()->services().prefs;
    prefs.set_int(day_key(todayindex), kDayCollected);
    prefs.set_string(kLastSignDayKey, DateText(engine()->services().clock.now()));
    // Must come before UpdateDailyState: DailySignUI compares its index with todayindex, and after
    // the fifth day (index 4) the update sets that to 0, so the wrong view would answer.
    EventCenter::Broadcast(EventCenterType::SignRewardAnim, kRewardAnimValue);
    UpdateDailyState();
}

void register_daily_manager_type(TypeRegistry& r) {
    r.add<DailyManager>("DailyManager")
        .field("dailyPanel", &DailyManager::dailyPanel)
        .handler("SignIn", &DailyManager::SignIn)
        .handler("CheckSign", &DailyManager::CheckSign);
}

}  // namespace wz::game
