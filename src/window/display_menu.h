#pragma once

#include <functional>

class QLineEdit;
class QMenu;
class QPoint;

namespace window {

// Pops up the display's context menu: Qt's own for a read-only line edit, with its copy entry
// doing `copy` (also with nothing selected, when `can_copy` says so) and an entry that does
// `paste` after it. The menu deletes itself when closed.
QMenu* PopUpDisplayMenu(QLineEdit& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste);

}  // namespace window
