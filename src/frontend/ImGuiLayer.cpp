/*
 * Owns the ImGui context, its SDL and OpenGL backends and the font atlas. Init comes first; after
 * that SetUiScale may rebuild the atlas between frames, and BeginFrame and EndFrame enclose the
 * drawing. Handle passes events to ImGui and says whether the game should be denied them.
 */
#include "frontend/ImGuiLayer.h"

#include <algorithm>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <cmath>
#include <filesystem>
#include <imgui.h>

namespace frontend {

namespace {
constexpr const char* kUiFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kUiBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kConsoleFont = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";
// Reference-resolution pixels the game font is baked for (texts up to this size stay sharp).
constexpr float kUiReferencePixels = 96.0f;

// A file that is missing or yields no font is replaced by ImGui's built-in font at the same size.
ImFont* AddFont(const char* file, float pixels) {
    ImGuiIO& io = ImGui::GetIO();
    if (std::filesystem::exists(file)) {
        ImFontConfig config;
        // Large glyphs are sharp enough without horizontal oversampling, which would double their
        // width in the atlas.
        config.OversampleH = pixels > 40.0f ? 1 : 2;
        if (ImFont* f = io.Fonts->AddFontFromFileTTF(file, pixels, &config)) {
            return f;
        }
    }
    ImFontConfig config;
    config.SizePixels = pixels;
    return io.Fonts->AddFontDefault(&config);
}
} // namespace

ImGuiLayer::~ImGuiLayer() {
    // A failed Init has already destroyed the context and leaves _ready false.
    if (_ready) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
}

bool ImGuiLayer::Init(SDL_Window* window, SDL_GLContext context) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // Keeps ImGui from saving window positions to a file.
    io.IniFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
    ImGui::StyleColorsDark();
    if (!ImGui_ImplSDL2_InitForOpenGL(window, context) || !ImGui_ImplOpenGL3_Init("#version 330 core")) {
        ImGui::DestroyContext();
        return false;
    }
    _ready = true;
    BuildFonts(kUiReferencePixels * 0.5f);
    return true;
}

// Clearing the atlas invalidates the earlier ImFont pointers, so callers should fetch UiFont() and
// UiBoldFont() again for each frame. The GL texture is recreated at the end because it still holds
// the old glyphs.
void ImGuiLayer::BuildFonts(float uiPixels) {
    ImGuiIO& io = ImGui::GetIO();
    io.Fonts->Clear();
    AddFont(kConsoleFont, 15.0f); // first font: ImGui's default, used by the console
    _uiFont = AddFont(kUiFont, uiPixels);
    _uiBold = AddFont(kUiBoldFont, uiPixels);
    _bakedPixels = uiPixels;
    io.Fonts->Build();
    ImGui_ImplOpenGL3_DestroyFontsTexture();
    ImGui_ImplOpenGL3_CreateFontsTexture();
}

void ImGuiLayer::SetUiScale(float scale) {
    float wanted = std::clamp(std::round(kUiReferencePixels * scale), 16.0f, 192.0f);
    // A margin of 12 % avoids a rebuild on each small resize. Baked at 48, a scale of 0.55 wants
    // 53 and is ignored, while 0.6 wants 58 and rebuilds.
    if (std::abs(wanted - _bakedPixels) > 0.12f * _bakedPixels) {
        BuildFonts(wanted);
    }
}

void ImGuiLayer::BeginFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void ImGuiLayer::EndFrame() {
    ImGui::Render();
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

bool ImGuiLayer::Handle(const SDL_Event& event, bool consoleVisible) {
    ImGui_ImplSDL2_ProcessEvent(&event);
    // With the console hidden ImGui still sees the event, but the game gets it too.
    if (!consoleVisible) {
        return false;
    }
    const ImGuiIO& io = ImGui::GetIO();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
        return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
        return io.WantCaptureKeyboard;
    default:
        return false;
    }
}

} // namespace frontend
