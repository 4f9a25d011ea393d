/*
 * Maps a Key to its printable name by using the enum value as an index into a fixed table.
 */
#include "engine/Key.h"

#include <array>

namespace engine {

const char* KeyName(Key key) {
    // Entries must stay in enum order. The array size comes from Key::Count, so surplus names fail
    // to compile, but a forgotten one leaves a null pointer at the end.
    static constexpr std::array<const char*, kKeyCount> kNames{
        "None",       "A",          "B",         "C",       "D",      "E",      "F",      "G",
        "H",          "I",          "J",         "K",       "L",      "M",      "N",      "O",
        "P",          "Q",          "R",         "S",       "T",      "U",      "V",      "W",
        "X",          "Y",          "Z",         "Alpha0",  "Alpha1", "Alpha2", "Alpha3", "Alpha4",
        "Alpha5",     "Alpha6",     "Alpha7",    "Alpha8",  "Alpha9", "LeftArrow", "RightArrow", "UpArrow",
        "DownArrow",  "Escape",     "Space",     "Return",  "Backspace", "Tab", "Backquote", "LeftShift",
        "LeftControl", "F1",        "F2",        "F3",      "F4",     "F5",     "F6",     "F7",
        "F8",         "F9",         "F10",       "F11",     "F12"};
    auto i = static_cast<std::size_t>(key);
    return i < kNames.size() ? kNames[i] : "None";
}

} // namespace engine
