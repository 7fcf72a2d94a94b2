#pragma once

#include <QKeyEvent>

namespace window {

// Keys that edit or move the value without standing for a button.
enum class EditKey { kNone, kBackspace, kPaste, kCopy };

// The edit a key press stands for: Backspace; the platform's paste keys (Ctrl+V, Shift+Insert);
// its copy keys (Ctrl+C, Ctrl+Insert).
EditKey EditKeyFor(const QKeyEvent& event);

}  // namespace window
