#pragma once

#include <QKeyEvent>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "calc/keys.h"

namespace window {

// Keyboard keys that act as clicks on a button: by the character typed, so that "+" or "*"
// work on any layout, or by the key itself for those that type nothing. A button's first row
// is the key screen readers announce for it.
struct KeyRow {
  Qt::Key key;             // Qt::Key_unknown where the character decides
  std::string_view typed;  // empty where the key decides
  calc::Key button;        // the key of the button clicked
  std::string_view name;   // the key's name, as X11 names it, where it types no character
};

using calc::Key;

inline constexpr std::array<KeyRow, 22> kKeyTable = {{
    {Qt::Key_unknown, "0", Key::kDigit0, ""},
    {Qt::Key_unknown, "1", Key::kDigit1, ""},
    {Qt::Key_unknown, "2", Key::kDigit2, ""},
    {Qt::Key_unknown, "3", Key::kDigit3, ""},
    {Qt::Key_unknown, "4", Key::kDigit4, ""},
    {Qt::Key_unknown, "5", Key::kDigit5, ""},
    {Qt::Key_unknown, "6", Key::kDigit6, ""},
    {Qt::Key_unknown, "7", Key::kDigit7, ""},
    {Qt::Key_unknown, "8", Key::kDigit8, ""},
    {Qt::Key_unknown, "9", Key::kDigit9, ""},
    {Qt::Key_unknown, ",", Key::kDecimalPoint, ""},
    {Qt::Key_unknown, ".", Key::kDecimalPoint, ""},
    {Qt::Key_unknown, "*", Key::kMultiply, ""},
    {Qt::Key_unknown, "/", Key::kDivide, ""},
    {Qt::Key_unknown, "+", Key::kAdd, ""},
    {Qt::Key_unknown, "-", Key::kSubtract, ""},
    {Qt::Key_Return, "", Key::kEquals, "Return"},
    {Qt::Key_Enter, "", Key::kEquals, "Enter"},
    {Qt::Key_unknown, "=", Key::kEquals, ""},
    {Qt::Key_Escape, "", Key::kClearAll, "Escape"},
    {Qt::Key_Delete, "", Key::kClearEntry, "Delete"},
    {Qt::Key_F9, "", Key::kSign, "F9"},
}};

// The keyboard key screen readers announce for the button of a key, empty for a button no
// keyboard key clicks.
QString AnnouncedKey(calc::Key button);

// The row of kKeyTable a key press stands for, if any.
std::optional<std::size_t> KeyRowFor(const QKeyEvent& event);

// Keys that edit or move the value without standing for a button.
enum class EditKey { kNone, kBackspace, kPaste, kCopy };

// The edit a key press stands for: Backspace; the platform's paste keys (Ctrl+V, Shift+Insert);
// its copy keys (Ctrl+C, Ctrl+Insert).
EditKey EditKeyFor(const QKeyEvent& event);

// Whether a key press closes the window, as the close box does: Ctrl+Q, as in every other
// calculator, or Ctrl+W.
bool ClosesWindow(const QKeyEvent& event);

}  // namespace window
