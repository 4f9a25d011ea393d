#pragma once

#include <SDL.h>

struct ImFont;
union SDL_Event;

namespace frontend {

// Dear ImGui bound to our window: the debug console draws with it, and so do
// the game's UI and world texts (through its draw lists and font atlas).
class ImGuiLayer {
public:
    ImGuiLayer() = default;
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;
    ~ImGuiLayer();

    bool Init(SDL_Window* window, SDL_GLContext context);
    // Re-bakes the game fonts when the UI scale (screen pixels per reference
    // pixel) changed enough to blur them. Call between frames.
    void SetUiScale(float scale);
    void BeginFrame();
    void EndFrame();
    // True when ImGui consumed the event (the console has the pointer or keys).
    bool Handle(const SDL_Event& event, bool consoleVisible);

    // The game UI fonts, baked at BakedPixels() pixels.
    ImFont* UiFont() const { return _uiFont; }
    ImFont* UiBoldFont() const { return _uiBold; }
    float BakedPixels() const { return _bakedPixels; }

private:
    void BuildFonts(float uiPixels);

    bool _ready = false;
    ImFont* _uiFont = nullptr;
    ImFont* _uiBold = nullptr;
    float _bakedPixels = 0.0f;
};

} // namespace frontend
