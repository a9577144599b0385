// Names of the event kinds for the bus's messages, and the table itself.
#include "core/event_center.h"

namespace wz::game {

// Holds the parts of the event bus that need no template: the event names, the listener table and
// the filling of message patterns. The names and the filled patterns serve the errors thrown by
// the templates in the header, which all reach the one table through m_EventTable.
const char* event_center_type_name(EventCenterType type) {
    switch (type) {
        case EventCenterType::UpdateLevel: return "UpdateLevel";
        case EventCenterType::ReceiveIndex: return "ReceiveIndex";
        case EventCenterType::HamsterToNext: return "HamsterToNext";
        case EventCenterType::SignRewardAnim: return "SignRewardAnim";
        case EventCenterType::KeysFly: return "KeysFly";
        case EventCenterType::FixArQuestionText: return "FixArQuestionText";
        case EventCenterType::FixArHintText1: return "FixArHintText1";
        case EventCenterType::FixArHintText2: return "FixArHintText2";
        case EventCenterType::StayTarget: return "StayTarget";
        case EventCenterType::ExitTarget: return "ExitTarget";
    }
    return "?";
}

// The table is built on the first call, so it is ready however early a listener is added.
std::map<EventCenterType, std::unique_ptr<detail::ListenerListBase>>& EventCenter::m_EventTable() {
    static std::map<EventCenterType, std::unique_ptr<detail::ListenerListBase>> table;
    return table;
}

namespace detail {

std::string format_message(const char* pattern, const std::vector<std::string>& args) {
    std::string out = pattern;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string slot = "{" + std::to_string(i) + "}";
        // The search resumes after the inserted text, so an argument that contains its own slot
        // cannot loop forever.
        for (size_t pos = out.find(slot); pos != std::string::npos; pos = out.find(slot, pos + args[i].size()))
            out.replace(pos, slot.size(), args[i]);
    }
    return out;
}

}  // namespace detail
}  // namespace wz::game
