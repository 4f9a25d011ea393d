#pragma once

#include "engine/Log.h"
#include "frontend/ConsoleEvent.h"

#include <functional>
#include <string>
#include <vector>

namespace frontend {

// The in-game console: engine and crash logs with a level filter, a text
// filter, scrolling and copy to the clipboard. Toggled with the backquote key.
class DebugConsole {
public:
    void Toggle() { _visible = !_visible; }
    void SetVisible(bool on) { _visible = on; }
    bool Visible() const { return _visible; }
    // Shown as a "Low memory" button when set: raises the device's low-memory warning.
    std::function<void()> onLowMemory;
    // The latest analytics events, oldest first; shown in an Events tab when set.
    std::function<std::vector<ConsoleEvent>()> events;

    // Draws the window when visible; call between ImGui frame begin and end.
    void Draw(float fps, const std::string& renderInfo);

    // The lines the console shows for a log at a minimum level and text filter.
    static std::vector<engine::LogEntry> Filter(const std::vector<engine::LogEntry>& entries,
                                                engine::LogLevel minimum, const std::string& fragment);
    static std::string Join(const std::vector<engine::LogEntry>& entries);
    // The events whose name contains the fragment.
    static std::vector<ConsoleEvent> FilterEvents(const std::vector<ConsoleEvent>& events, const std::string& fragment);

private:
    void DrawLog(engine::Log& log);
    void DrawEvents();

    bool _visible = false;
    int _minimumLevel = 0;
    char _filter[128] = {};
    bool _follow = true;
};

} // namespace frontend
