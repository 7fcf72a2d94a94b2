#pragma once

#include <QClipboard>
#include <QtGlobal>
#include <optional>

#include "clipboard/clipboard_text.h"

namespace clipboard {

// Another program's clipboard or primary selection under Wayland, read through data devices of
// our own and bounded in length and time as it arrives. Nothing when the program does not run on
// Wayland or the compositor lacks the protocol; an answer closed unwritten says so.
std::optional<ClipboardText> ReadWaylandSelection(QClipboard::Mode mode, qsizetype longest);

// Whether the compositor serves only the offer it made last, which is Qt's, so that an answer
// closed unwritten says nothing of the owner (weston).
bool WaylandServesOnlyQtsOffer();

}  // namespace clipboard
