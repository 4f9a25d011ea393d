#pragma once

#include "analytics/EventParam.h"

#include <cstdint>
#include <string>

namespace SDKBundle {

// One row of the "analytics" table: one event as one destination received it.
struct StoredEvent {
    std::int64_t id = 0;        // row order: arrival order
    std::string uuid;           // stable across retries, so a collector can deduplicate
    std::string destination;    // DestinationName()
    std::string name;
    OptionalParam param;
    double gameTime = 0.0;      // game seconds since the launch began
    std::int64_t realTimeMs = 0; // wall clock, milliseconds since 1970 UTC
    std::int64_t session = 0;   // launch number of this store
    bool sent = false;

    // One JSON object on one line, as `plinthor --events` prints it.
    std::string ToJsonLine() const;
    // "2027-01-02T09:23:34.120Z".
    static std::string IsoTime(std::int64_t realTimeMs);
};

} // namespace SDKBundle
