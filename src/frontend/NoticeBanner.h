#pragma once

#include <string>

namespace frontend {

// A message for the player over the top of the game (the last run's crash report),
// shown until its OK button is pressed.
class NoticeBanner {
public:
    void Show(std::string text) { _text = std::move(text); }
    bool Visible() const { return !_text.empty(); }
    const std::string& Text() const { return _text; }
    // Inside an ImGui frame; `scale` is the UI scale of the window.
    void Draw(float scale);

private:
    std::string _text;
};

} // namespace frontend
