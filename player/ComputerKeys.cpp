#include "player/ComputerKeys.h"

#include <algorithm>
#include <cctype>
#include <string_view>
#include <utility>

namespace player {

namespace {

// Both rows in note order: the white keys on a row of letters, the black
// keys on the row above it.
constexpr std::string_view Rows = "ZSXDCVGBHNJMQ2W3ER5T6Y7U";
constexpr int BaseNote = 60;  // Z at shift 0: C3

// The key's place on the rows, 0 to 23; nothing for another key.
std::optional<int> PlaceOf(int key)
{
    if (key < 0 || key > 0x7F) return std::nullopt;
    const char c = static_cast<char>(std::toupper(key));
    const auto place = Rows.find(c);
    if (place == std::string_view::npos) return std::nullopt;
    return static_cast<int>(place);
}

}  // namespace

std::optional<int> NoteOfKey(int key, int octaveShift)
{
    const auto place = PlaceOf(key);
    if (!place) return std::nullopt;
    return BaseNote + 12 * std::clamp(octaveShift, LowestOctaveShift, HighestOctaveShift) + *place;
}

int ShiftOctave(int octaveShift, int step)
{
    return std::clamp(octaveShift + step, LowestOctaveShift, HighestOctaveShift);
}

std::optional<int> ComputerKeyboard::Press(int key)
{
    const auto place = PlaceOf(key);
    if (!place) return std::nullopt;
    int &held = held_[static_cast<std::size_t>(*place)];
    if (held != NotHeld) return std::nullopt;
    held = *NoteOfKey(key, shift_);
    return held;
}

std::optional<int> ComputerKeyboard::Release(int key)
{
    const auto place = PlaceOf(key);
    if (!place) return std::nullopt;
    int &held = held_[static_cast<std::size_t>(*place)];
    if (held == NotHeld) return std::nullopt;
    return std::exchange(held, NotHeld);
}

}  // namespace player
