#include "app/command_line_language.h"

#ifdef ZIFFERLO_WINDOWS_COMMAND_LINE
#include <windows.h>
#endif

#include <QCoreApplication>
#include <QString>
#include <QtGlobal>

namespace app {

QLocale MessagesLocale() {
#ifdef ZIFFERLO_WINDOWS_COMMAND_LINE
  // Windows keeps the language of its menus and messages apart from the formats of numbers and
  // dates, which QLocale() follows.
  wchar_t name[LOCALE_NAME_MAX_LENGTH] = {};
  if (LCIDToLocaleName(MAKELCID(GetUserDefaultUILanguage(), SORT_DEFAULT), name,
                       LOCALE_NAME_MAX_LENGTH, 0) > 0) {
    return QLocale(QString::fromWCharArray(name));
  }
#elif defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // Qt reads LANGUAGE's list before the messages' locale, as gettext does, but also where that
  // locale is C or POSIX, whose messages gettext keeps untranslated. The locale is known by its
  // name here, installed or not, so that the answer is the same on every machine.
  QString messages;
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    messages = qEnvironmentVariable(variable);
    if (!messages.isEmpty()) {
      break;
    }
  }
  if (messages.isEmpty() || messages == "C" || messages == "POSIX") {
    return QLocale::c();
  }
#endif
  // The system's, QLocale().
  return {};
}

CommandLineLanguage::CommandLineLanguage() {
  const QLocale locale = MessagesLocale();
  if (program_.load(locale, "zifferlo", "_", ":/i18n")) {
    QCoreApplication::installTranslator(&program_);
    german_ = QLocale(program_.language()).language() == QLocale::German;
  }
  if (qt_.load(locale, "qtbase", "_", ":/i18n")) {
    QCoreApplication::installTranslator(&qt_);
  }
}

}  // namespace app
