// Linked into the window tests that run under Wine. Qt's offscreen platform on Windows draws
// with FreeType and hints its glyphs fully, where fontconfig on Linux asks for light hinting:
// fully hinted, a text's advances are rounded per glyph and no longer those it is painted with.
// The tests measure what the window paints, so on the offscreen platform they hint as on Linux.
// On the windows platform they keep the hinting the program has there: a lighter one would have
// Qt draw with DirectWrite, where the program at 100 % draws with GDI.
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

namespace {

void HintLightly() {
  if (QGuiApplication::platformName() != "offscreen") {
    return;
  }
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(HintLightly)
