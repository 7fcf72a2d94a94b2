#include "clipboard/clipboard_text.h"

#include <QGuiApplication>
#include <QMimeData>

#ifdef ZIFFERLO_X11
#include "clipboard/x11_selection.h"
#endif
#ifdef ZIFFERLO_WAYLAND_CLIPBOARD
#include "clipboard/wayland_selection.h"
#endif
#ifdef ZIFFERLO_WINDOWS_CLIPBOARD
#include "clipboard/windows_clipboard.h"
#endif

namespace clipboard {
namespace {

// Without a reader of our own, Qt reads the clipboard whole and waits for it as long as Qt does;
// a text that is too long is refused after reading, all the same. Qt asks with its own time.
ClipboardText ReadThroughQt(QClipboard::Mode mode, qsizetype longest) {
  const QClipboard* clipboard = QGuiApplication::clipboard();
  const QMimeData* data = clipboard->mimeData(mode);
  if (data == nullptr || !data->hasText()) {
    return {{}, false, true};
  }
  return Bounded(clipboard->text(mode), longest);
}

}  // namespace

ClipboardText ReadClipboardText(QClipboard::Mode mode, qsizetype longest, quint64 input_time) {
  // Our own clipboard is at hand.
  if (OwnsClipboardText(mode)) {
    return ReadThroughQt(mode, longest);
  }
#ifdef ZIFFERLO_WINDOWS_CLIPBOARD
  // Windows has no primary selection.
  if (auto text = mode == QClipboard::Clipboard ? ReadWindowsClipboard(longest) : std::nullopt) {
    return *std::move(text);
  }
#endif
#ifdef ZIFFERLO_X11
  if (auto text = ReadX11Selection(mode, longest, input_time)) {
    return *std::move(text);
  }
#else
  Q_UNUSED(input_time);
#endif
#ifdef ZIFFERLO_WAYLAND_CLIPBOARD
  // An answer closed unwritten is an empty text, with one exception: weston serves only the offer
  // it made last for a selection, which is Qt's, and closes every other offer's pipe unwritten.
  // Under weston alone such an answer is asked again through Qt, which reads it whole.
  if (auto text = ReadWaylandSelection(mode, longest)) {
    if (!text->closed_unwritten || !WaylandServesOnlyQtsOffer()) {
      return *std::move(text);
    }
  }
#endif
  return ReadThroughQt(mode, longest);
}

}  // namespace clipboard
