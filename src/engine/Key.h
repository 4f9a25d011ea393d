#pragma once

#include <cstdint>

namespace engine {

// The keys the game and its debug tools read. The frontend maps its own key
// codes onto these; anything else is not fed.
enum class Key : std::uint8_t {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
    LeftArrow, RightArrow, UpArrow, DownArrow,
    Escape, Space, Return, Backspace, Tab, Backquote, LeftShift, LeftControl,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Count
};

constexpr int kKeyCount = static_cast<int>(Key::Count);

// "LeftArrow", "F11", "A"...; "None" for anything out of range.
const char* KeyName(Key key);

} // namespace engine
