/*
 * Puts the kit's prefix before a line and passes it to the engine log if the class-wide level
 * allows it.
 */
#include "crosspromo/CPLog.h"

#include "engine/Log.h"

#include <string>

namespace SDKBundle {

namespace {
std::string Line(std::string_view log) {
    std::string line(CPLog::prefix);
    line += log;
    return line;
}
} // namespace

void CPLog::Log(std::string_view log, LogLevel level) {
    // OFF is the highest value, so without the second test a line logged at OFF would pass any
    // filter.
    if (level >= Level && level != LogLevel::OFF) {
        engine::EngineLog().Info(Line(log));
    }
}

void CPLog::LogWarning(std::string_view log) {
    if (Level <= LogLevel::DEBUG) {
        engine::EngineLog().Warning(Line(log));
    }
}

void CPLog::LogError(std::string_view log) {
    if (Level <= LogLevel::ERROR) {
        engine::EngineLog().Error(Line(log));
    }
}

} // namespace SDKBundle
