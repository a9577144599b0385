// AnalyticsStarter: the analytics service's start-up event, written once the scene starts.
#include "ui/analytics_starter.h"

#include "platform/engine.h"
#include "platform/services/services.h"

namespace wz::game {

void AnalyticsStarter::start() {
    if (Analytics* a = engine()->services().analytics.get()) a->log_event(kAnalyticsStartEvent);
}

void register_analytics_starter_type(TypeRegistry& r) {
    r.add<AnalyticsStarter>("AnalyticsStarter");
}

}  // namespace wz::game
