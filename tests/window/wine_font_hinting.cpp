// Linked into the window tests that run under Wine. Qt's offscreen platform on Windows draws
// with FreeType and hints its glyphs fully, where fontconfig on Linux asks for light hinting
// and the windows platform draws with DirectWrite: fully hinted, a text's advances are rounded
// per glyph and no longer those it is painted with. The tests measure what the window paints,
// so they hint as on Linux.
#include <QCoreApplication>
#include <QFont>
#include <QGuiApplication>

namespace {

void HintLightly() {
  QFont font = QGuiApplication::font();
  font.setHintingPreference(QFont::PreferVerticalHinting);
  QGuiApplication::setFont(font);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(HintLightly)
