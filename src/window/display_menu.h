#pragma once

#include <functional>

class QMenu;
class QPoint;

namespace window {

class DisplayBox;

// Pops up the display's context menu, in German whatever Qt's translations: "Kopieren", doing
// `copy` (also with nothing selected, when `can_copy` says so), "Einfügen", doing `paste`, and
// "Alles auswählen", enabled while there is more to select. The menu deletes itself when closed.
QMenu* PopUpDisplayMenu(DisplayBox& display, const QPoint& position, bool can_copy,
                        const std::function<void()>& copy, const std::function<void()>& paste);

}  // namespace window
