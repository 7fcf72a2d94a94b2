#pragma once

#include <QLocale>
#include <QTranslator>

namespace app {

// The locale the user reads messages in, as GNU programs take it: the list in LANGUAGE first,
// then the first of LC_ALL, LC_MESSAGES and LANG that is set; on Windows the display language
// of the user's interface, whatever the formats.
QLocale MessagesLocale();

// The command line's texts in the language of the user's messages, for as long as it lives: the
// program's own (zifferlo_de.ts) and Qt's for its parser (qtbase_de.qm), both built into the
// program. Made once the core application exists.
class CommandLineLanguage {
 public:
  CommandLineLanguage();

  // Whether the program's own texts are German, and so the keyboard table's columns.
  [[nodiscard]] bool german() const { return german_; }

 private:
  QTranslator program_;
  QTranslator qt_;
  bool german_ = false;
};

}  // namespace app
