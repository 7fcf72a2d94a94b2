/*
 * Serves the command line's messages from one table in two ways: directly by their English words,
 * and through a translator that Qt's parser asks for its own. Both use the same exact match on
 * context and English text, so a text reworded at its caller but not in the table shows in
 * English. The language is decided apart from the lookup, from the environment, and the caller
 * acts on it.
 */
#include "app/command_line_text.h"

#include <QCoreApplication>
#include <QTranslator>
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string_view>

namespace app {
namespace {

// Every text the command line shows, English and German. The parser's come with its context,
// as Qt looks them up; the program's own have none. %1 stands for what the text names.
struct Text {
  const char* context;
  const char* english;
  const char* german;
};

constexpr Text kTexts[] = {
    {"",
     "A small desktop calculator: one window with a one-line display and nineteen\n"
     "buttons. It takes no arguments besides Qt's standard options, such as\n"
     "-platform, -style and -reverse.",
     "Ein kleiner Taschenrechner: ein Fenster mit einer einzeiligen Anzeige und\n"
     "neunzehn Tasten. Er nimmt keine Argumente außer den Standardoptionen von Qt\n"
     "wie -platform, -style und -reverse."},
    {"", "Displays help on commandline options.", "Zeigt diese Hilfe zu den Optionen."},
    {"", "Unexpected argument '%1'.", "Unerwartetes Argument '%1'."},
    {"", "Try 'zifferlo --help' for more information.", "Mehr dazu zeigt 'zifferlo --help'."},
    {"", "Keys:", "Tasten:"},
    {"", "See the manual page zifferlo(1) for more.",
     "Mehr steht in der Handbuchseite zifferlo(1)."},
    {"QCommandLineParser", "Usage: %1", "Aufruf: %1"},
    {"QCommandLineParser", "[options]", "[Optionen]"},
    {"QCommandLineParser", "Options:", "Optionen:"},
    {"QCommandLineParser", "Displays version information.", "Zeigt die Version."},
    {"QCommandLineParser", "Unknown option '%1'.", "Unbekannte Option '%1'."},
    {"QCommandLineParser", "Unknown options: %1.", "Unbekannte Optionen: %1."},
    {"QCommandLineParser", "Missing value after '%1'.", "Fehlender Wert nach '%1'."},
    {"QCommandLineParser", "Unexpected value after '%1'.", "Unerwarteter Wert nach '%1'."},
};

const Text* Find(std::string_view context, std::string_view english) {
  const auto* found = std::ranges::find_if(
      kTexts, [&](const Text& text) { return context == text.context && english == text.english; });
  return found == std::end(kTexts) ? nullptr : found;
}

class ParserGerman : public QTranslator {
 public:
  using QTranslator::QTranslator;

  // The base class counts as empty until it loads a file, and installTranslator() returns false
  // for an empty translator.
  [[nodiscard]] bool isEmpty() const override { return false; }

  [[nodiscard]] QString translate(const char* context, const char* source,
                                  const char* /*disambiguation*/, int /*n*/) const override {
    // A string_view must not be built from a null pointer, so null becomes "". The null QString
    // for an unlisted text makes Qt go on to the next translator and at last to the source text.
    const Text* text = Find(context != nullptr ? context : "", source != nullptr ? source : "");
    return text != nullptr ? QString::fromUtf8(text->german) : QString();
  }
};

}  // namespace

bool MessagesAreGerman() {
  // The first variable that is not empty decides alone: LC_ALL=C with LANG=de_DE.UTF-8 gives
  // false.
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') {
      const std::string_view locale(value);
      // The size test comes first because a bare "de" has no third character; "de_DE" passes by
      // its "_", "deu" fails by its "u".
      return locale.starts_with("de") &&
             (locale.size() == 2 || std::strchr("_.@", locale[2]) != nullptr);
    }
  }
  return false;
}

QString CommandLineText(const char* english, bool german) {
  const Text* text = Find("", english);
  return QString::fromUtf8(german && text != nullptr ? text->german : english);
}

// Installing a translator does not pass on ownership, so the caller must keep the pointer while
// the parser's texts are needed.
std::unique_ptr<QTranslator> GermanForTheParser() { return std::make_unique<ParserGerman>(); }

}  // namespace app
