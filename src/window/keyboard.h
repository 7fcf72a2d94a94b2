#pragma once

#include <QKeyEvent>
#include <QString>
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace window {

// Keyboard keys that act as clicks on a button: by the character typed, so that "+" or "*"
// work on any layout, or by the key itself for those that type nothing. A button's first row
// is the key screen readers announce for it.
struct KeyRow {
  Qt::Key key;              // Qt::Key_unknown where the character decides
  std::string_view typed;   // empty where the key decides
  std::string_view button;  // objectName of the button clicked
  std::string_view name;    // the key's name, as X11 names it, where it types no character
};

inline constexpr std::array<KeyRow, 22> kKeyTable = {{
    {Qt::Key_unknown, "0", "Command1(0)", ""},     {Qt::Key_unknown, "1", "Command1(1)", ""},
    {Qt::Key_unknown, "2", "Command1(2)", ""},     {Qt::Key_unknown, "3", "Command1(3)", ""},
    {Qt::Key_unknown, "4", "Command1(4)", ""},     {Qt::Key_unknown, "5", "Command1(5)", ""},
    {Qt::Key_unknown, "6", "Command1(6)", ""},     {Qt::Key_unknown, "7", "Command1(7)", ""},
    {Qt::Key_unknown, "8", "Command1(8)", ""},     {Qt::Key_unknown, "9", "Command1(9)", ""},
    {Qt::Key_unknown, ",", "Command1(10)", ""},    {Qt::Key_unknown, ".", "Command1(10)", ""},
    {Qt::Key_unknown, "*", "Command2(2)", ""},     {Qt::Key_unknown, "/", "Command2(3)", ""},
    {Qt::Key_unknown, "+", "Command2(4)", ""},     {Qt::Key_unknown, "-", "Command2(5)", ""},
    {Qt::Key_Return, "", "Command3", "Return"},    {Qt::Key_Enter, "", "Command3", "Enter"},
    {Qt::Key_unknown, "=", "Command3", ""},        {Qt::Key_Escape, "", "Command2(1)", "Escape"},
    {Qt::Key_Delete, "", "Command2(0)", "Delete"}, {Qt::Key_F9, "", "Command1(11)", "F9"},
}};

// The key screen readers announce for the button of that objectName, empty for a button no key
// clicks.
QString AnnouncedKey(std::string_view button);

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
