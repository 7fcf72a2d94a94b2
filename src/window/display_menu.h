#pragma once

#include <functional>

class QMenu;
class QPoint;

namespace window {

class DisplayBox;

// Pops up the display's context menu: Qt's entries for a read-only text, with its copy entry
// doing `copy` (also with nothing selected, when `can_copy` says so) and an entry that does
// `paste` after it. The menu deletes itself when closed.
QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste);

}  // namespace window
