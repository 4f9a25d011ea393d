/*
 * Draws an ImGui window over the engine and crash logs and, when an event source is set, a table
 * of analytics events. Draw is the entry point for a frame and hands the open tab to DrawLog or
 * DrawEvents, which rebuild their filtered list from scratch on each call. The text filter and the
 * Follow switch are shared by the tabs, while the level choice affects the logs only.
 */
#include "frontend/DebugConsole.h"

#include <cstdio>
#include <imgui.h>

namespace frontend {

namespace {
ImVec4 LevelColor(engine::LogLevel level) {
    switch (level) {
    case engine::LogLevel::Error:
        return {1.0f, 0.45f, 0.4f, 1.0f};
    case engine::LogLevel::Warning:
        return {1.0f, 0.85f, 0.35f, 1.0f};
    case engine::LogLevel::Info:
        break;
    }
    return {0.85f, 0.88f, 0.9f, 1.0f};
}
} // namespace

// Levels compare as integers, so this relies on engine::LogLevel rising with severity. The match
// is case-sensitive and looks at the entry's text only, not at its level name or time. Order is
// kept, and an empty fragment filters by level alone.
std::vector<engine::LogEntry> DebugConsole::Filter(const std::vector<engine::LogEntry>& entries,
                                                   engine::LogLevel minimum, const std::string& fragment) {
    std::vector<engine::LogEntry> out;
    for (const auto& e : entries) {
        if (static_cast<int>(e.level) >= static_cast<int>(minimum) &&
            (fragment.empty() || e.text.find(fragment) != std::string::npos)) {
            out.push_back(e);
        }
    }
    return out;
}

std::string DebugConsole::Join(const std::vector<engine::LogEntry>& entries) {
    std::string text;
    char stamp[32];
    for (const auto& e : entries) {
        // Pads the time to nine characters with three decimals so that the columns line up: 12.5
        // becomes "[   12.500] ".
        std::snprintf(stamp, sizeof stamp, "[%9.3f] ", e.realTime);
        text += stamp;
        text += engine::LogLevelName(e.level);
        text += ": ";
        text += e.text;
        text += '\n';
    }
    return text;
}

void DebugConsole::DrawLog(engine::Log& log) {
    // A filtered copy, taken before the buttons run: Clear acts on the log itself, while the rows
    // below still draw from this list for the rest of the frame.
    auto shown = Filter(log.Entries(), static_cast<engine::LogLevel>(_minimumLevel), _filter);
    if (ImGui::Button("Copy")) {
        ImGui::SetClipboardText(Join(shown).c_str());
    }
    ImGui::SameLine();
    if (ImGui::Button("Clear")) {
        log.Clear();
    }
    ImGui::SameLine();
    ImGui::Checkbox("Follow", &_follow);
    ImGui::SameLine();
    ImGui::Text("%zu lines", shown.size());
    ImGui::BeginChild("lines", ImVec2(0, 0), true, ImGuiWindowFlags_HorizontalScrollbar);
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(shown.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const auto& e = shown[static_cast<std::size_t>(i)];
            ImGui::PushStyleColor(ImGuiCol_Text, LevelColor(e.level));
            ImGui::TextUnformatted(e.text.c_str());
            ImGui::PopStyleColor();
        }
    }
    // Follows only while the view is already within a pixel of the bottom, so scrolling up to read
    // isn't undone. The maximum still dates from the previous frame's content, so lines added
    // since don't count as having scrolled away.
    if (_follow && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndChild();
}

std::vector<ConsoleEvent> DebugConsole::FilterEvents(const std::vector<ConsoleEvent>& events,
                                                    const std::string& fragment) {
    std::vector<ConsoleEvent> out;
    for (const auto& e : events) {
        if (fragment.empty() || e.name.find(fragment) != std::string::npos) {
            out.push_back(e);
        }
    }
    return out;
}

void DebugConsole::DrawEvents() {
    // Calling events() with no source set would throw; Draw checks for one before it opens this
    // tab.
    const auto shown = FilterEvents(events(), _filter);
    ImGui::Checkbox("Follow", &_follow);
    ImGui::SameLine();
    ImGui::Text("%zu events (the text filter matches names)", shown.size());
    // Unlike EndChild and End, EndTable may only be called when BeginTable returned true, hence
    // the early return.
    if (!ImGui::BeginTable("events", 3, ImGuiTableFlags_RowBg | ImGuiTableFlags_ScrollY | ImGuiTableFlags_Resizable)) {
        return;
    }
    ImGui::TableSetupScrollFreeze(0, 1);
    ImGui::TableSetupColumn("Destination");
    ImGui::TableSetupColumn("Name");
    ImGui::TableSetupColumn("Parameter");
    ImGui::TableHeadersRow();
    ImGuiListClipper clipper;
    clipper.Begin(static_cast<int>(shown.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const auto& e = shown[static_cast<std::size_t>(i)];
            ImGui::TableNextRow();
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.destination.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.name.c_str());
            ImGui::TableNextColumn();
            ImGui::TextUnformatted(e.parameter.c_str());
        }
    }
    if (_follow && ImGui::GetScrollY() >= ImGui::GetScrollMaxY() - 1.0f) {
        ImGui::SetScrollHereY(1.0f);
    }
    ImGui::EndTable();
}

void DebugConsole::Draw(float fps, const std::string& renderInfo) {
    if (!_visible) {
        return;
    }
    const ImGuiViewport* viewport = ImGui::GetMainViewport();
    ImGui::SetNextWindowPos(ImVec2(viewport->Pos.x + 8, viewport->Pos.y + 8), ImGuiCond_FirstUseEver);
    ImGui::SetNextWindowSize(ImVec2(viewport->Size.x - 16, viewport->Size.y * 0.55f), ImGuiCond_FirstUseEver);
    // The window's close button clears _visible through this pointer. Begin returns false when the
    // window is collapsed, and End is still due then.
    if (!ImGui::Begin("Debug console", &_visible)) {
        ImGui::End();
        return;
    }
    ImGui::Text("%.0f fps  %s", static_cast<double>(fps), renderInfo.c_str());
    if (onLowMemory) {
        ImGui::SameLine();
        if (ImGui::SmallButton("Low memory")) {
            onLowMemory();
        }
    }
    const char* levels[] = {"Info and above", "Warnings and errors", "Errors only"};
    ImGui::SetNextItemWidth(170);
    // The chosen index is cast straight to engine::LogLevel in DrawLog, so the labels must keep
    // the enum's order.
    ImGui::Combo("Level", &_minimumLevel, levels, 3);
    ImGui::SameLine();
    ImGui::SetNextItemWidth(-1);
    ImGui::InputTextWithHint("##filter", "filter text", _filter, sizeof _filter);
    if (ImGui::BeginTabBar("logs")) {
        if (ImGui::BeginTabItem("Engine log")) {
            DrawLog(engine::EngineLog());
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Crash log")) {
            DrawLog(engine::CrashLog());
            ImGui::EndTabItem();
        }
        if (events && ImGui::BeginTabItem("Events")) {
            DrawEvents();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
}

} // namespace frontend
