/*
 * Turns a stored event into one line of JSON, with the wall clock as text and the parameter
 * keeping its integer or text type.
 */
#include "analytics/StoredEvent.h"

#include "engine/Log.h"

#include <chrono>
#include <nlohmann/json.hpp>

namespace SDKBundle {

std::string StoredEvent::IsoTime(std::int64_t realTimeMs) {
    return engine::Log::TimeStamp(std::chrono::system_clock::time_point(std::chrono::milliseconds(realTimeMs)));
}

std::string StoredEvent::ToJsonLine() const {
    nlohmann::json line = {{"id", id},           {"uuid", uuid},         {"destination", destination},
                           {"name", name},       {"game_time", gameTime}, {"time", IsoTime(realTimeMs)},
                           {"session", session}, {"sent", sent}};
    if (param) {
        if (param->IsInteger()) {
            // The double braces build an object with one entry, keyed by the parameter's name.
            line["parameter"] = {{param->name, std::get<std::int64_t>(param->value)}};
        } else {
            line["parameter"] = {{param->name, std::get<std::string>(param->value)}};
        }
    } else {
        line["parameter"] = nullptr;
    }
    // An indent of -1 keeps the output on one line; invalid UTF-8 is replaced, where the default
    // handler would throw.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace SDKBundle
