// AnalyticsStarter: starts the analytics session when the main scene starts.
#pragma once

#include "platform/reflect/type_registry.h"

namespace wz::game {

// The event every session's analytics file opens with.
inline constexpr const char* kAnalyticsStartEvent = "initialize";

class AnalyticsStarter : public ComponentOf<AnalyticsStarter> {
protected:
    void start() override;
};

void register_analytics_starter_type(TypeRegistry& registry);

}  // namespace wz::game
