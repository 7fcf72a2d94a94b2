#pragma once

#include <functional>

class QMenu;
class QPoint;

namespace window {

class DisplayBox;

// Pops up the display's context menu: "Copy", doing `copy` (also with nothing selected, when
// `can_copy` says so), "Paste", doing `paste`, and "Select All", enabled while there is more to
// select. The menu deletes itself when closed.
QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste);

}  // namespace window
