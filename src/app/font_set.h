#pragma once

namespace app {

#ifdef ZIFFERLO_FONT_SET
// Before the QApplication: where the fonts the window can need were worked out at an earlier
// start and nothing fontconfig reads has changed since, gives fontconfig, and so Qt, the user's
// configuration with those fonts alone, so that Qt's font database lists a few hundred faces
// rather than every face installed; otherwise the full set, as Qt would read it itself.
void UseTrimmedFontSet();
// After it, before any window: keeps the desktop's font (Qt's platform theme gives it once the
// QApplication exists, and may change it while the program runs) in every style, adding its
// files from the full set where the trimmed one lacks it; after a start with the full set, works
// out on a thread of its own, while the window opens, the set the next starts use.
void KeepDesktopFont();
#else
// Without fontconfig Qt reads the system's fonts its own way: there is nothing to trim.
inline void UseTrimmedFontSet() {}
inline void KeepDesktopFont() {}
#endif

}  // namespace app
