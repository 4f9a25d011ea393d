/*
 * Mirrors a list of timed reminders in a JSON file. Construction reads the file once and splits
 * its records by the clock: those already due go to the log and the launch list, the rest to the
 * scheduled list. Schedule and ClearAll change the scheduled list and then rewrite the whole file
 * from it. Nothing here watches the clock afterwards, so a reminder that comes due while the
 * program runs stays scheduled until a later launch loads the file.
 */
#include "engine/LocalNotifications.h"

#include "engine/AtomicFile.h"
#include "engine/JsonParser.h"
#include "engine/JsonRecord.h"
#include "engine/JsonToken.h"
#include "engine/Log.h"

#include <algorithm>

namespace engine {

namespace {

using Milliseconds = std::chrono::milliseconds;

// Fractions of a millisecond are cut off. The number is read back by a later launch, so the
// clock's epoch must be the same in every run.
std::int64_t ToMillis(Clock::TimePoint t) {
    return std::chrono::duration_cast<Milliseconds>(t.time_since_epoch()).count();
}

Clock::TimePoint FromMillis(std::int64_t ms) {
    return Clock::TimePoint(std::chrono::duration_cast<Clock::TimePoint::duration>(Milliseconds(ms)));
}

nlohmann::json ToJson(const LocalNotification& n) {
    nlohmann::json actions = nlohmann::json::array();
    for (const auto& a : n.options.actions) {
        actions.push_back({{"id", a.id}, {"label", a.label}});
    }
    const auto& o = n.options;
    return {{"id", n.id},
            {"due_ms", ToMillis(n.due)},
            {"title", n.title},
            {"message", n.message},
            {"options",
             {{"colour", o.colour},
              {"sound", o.sound},
              {"vibrate", o.vibrate},
              {"lights", o.lights},
              {"large_icon", o.largeIcon},
              {"channel", o.channel},
              {"actions", actions}}}};
}

// Missing texts become empty and a missing channel becomes "default", so an incomplete record
// still loads.
LocalNotification FromJson(const nlohmann::json& node) {
    const JsonRecord r(node);
    LocalNotification n;
    n.id = r.Int("id");
    n.due = FromMillis(r.Int64("due_ms"));
    n.title = r.String("title").value_or("");
    n.message = r.String("message").value_or("");
    const JsonRecord o = r.Record("options");
    const JsonToken colour = JsonToken(node)["options"]["colour"];
    for (std::size_t i = 0; i < n.options.colour.size(); ++i) {
        // A missing or non-integer channel value becomes 255, and others are forced into 0 to 255:
        // 300 is read as 255 and -5 as 0.
        n.options.colour[i] =
            static_cast<int>(std::clamp<std::int64_t>(colour[i].AsInteger().value_or(255), 0, 255));
    }
    n.options.sound = o.String("sound").value_or("");
    n.options.vibrate = o.Bool("vibrate");
    n.options.lights = o.Bool("lights");
    n.options.largeIcon = o.String("large_icon").value_or("");
    n.options.channel = o.String("channel").value_or("default");
    for (const JsonToken& action : JsonToken(node)["options"]["actions"].Elements()) {
        n.options.actions.push_back(
            {action["id"].AsString().value_or(""), action["label"].AsString().value_or("")});
    }
    return n;
}

} // namespace

LocalNotifications::LocalNotifications(const std::filesystem::path& dataDir, const Clock& clock)
    : _file(dataDir / fileName), _clock(clock) {
    LoadAndReportDue();
}

void LocalNotifications::LoadAndReportDue() {
    const auto text = AtomicFile::Read(_file);
    if (!text) {
        return; // nothing scheduled yet
    }
    const auto parsed = JsonParser::Parse(*text);
    if (!parsed) {
        // The lists stay empty and the file is left as it is until the next Save replaces it.
        EngineLog().Warning("Ignoring damaged " + _file.string() + ": " + parsed.error);
        return;
    }
    // Read once, so that all records are judged against the same instant.
    const auto now = _clock.Now();
    bool dropped = false;
    for (const JsonToken& node : JsonToken(*parsed.value)["notifications"].Elements()) {
        LocalNotification n = FromJson(*node.Node());
        if (n.due <= now) {
            // Logged before the move below, which takes the strings out of n.
            EngineLog().Info("Notification " + std::to_string(n.id) + " is due: \"" + n.title + "\" " +
                             n.message);
            _dueAtLaunch.push_back(std::move(n));
            dropped = true;
        } else {
            _scheduled.push_back(std::move(n));
        }
    }
    // Without this rewrite the same reminders would be reported again at the next launch.
    if (dropped) {
        Save();
    }
}

void LocalNotifications::Schedule(int id, std::chrono::milliseconds delay, std::string title,
                                  std::string message, NotificationOptions options) {
    std::erase_if(_scheduled, [id](const LocalNotification& n) { return n.id == id; });
    LocalNotification n;
    n.id = id;
    // A negative delay counts as zero. Such a reminder still joins the scheduled list and is
    // reported at the next load, not now.
    n.due = _clock.Now() + std::max(delay, Milliseconds(0));
    n.title = std::move(title);
    n.message = std::move(message);
    n.options = std::move(options);
    _scheduled.push_back(std::move(n));
    Save();
}

// Writes an empty list rather than removing the file. The reminders found due at launch are kept.
void LocalNotifications::ClearAll() {
    _scheduled.clear();
    Save();
}

void LocalNotifications::Save() const {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& n : _scheduled) {
        list.push_back(ToJson(n));
    }
    // With the replace handler, invalid UTF-8 in a title or message is written as a replacement
    // character; the default handler would make dump throw.
    if (!AtomicFile::Write(_file, nlohmann::json{{"notifications", list}}.dump(
                                      2, ' ', false, nlohmann::json::error_handler_t::replace))) {
        EngineLog().Error("Could not write " + _file.string());
    }
}

} // namespace engine
