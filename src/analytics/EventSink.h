#pragma once

#include "analytics/AnalyticsDestination.h"
#include "analytics/EventParam.h"

#include <string_view>

namespace SDKBundle {

// Where the wrappers hand an event once their service is ready: the event store.
class EventSink {
public:
    virtual ~EventSink() = default;
    virtual void Deliver(AnalyticsDestination destination, std::string_view name, const OptionalParam& param) = 0;
};

} // namespace SDKBundle
