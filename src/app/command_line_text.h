#pragma once

#include <QString>
#include <QTranslator>
#include <memory>

namespace app {

// Whether the user reads messages in German: the messages' locale, the first of LC_ALL,
// LC_MESSAGES and LANG that is set, names German ("de", "de_DE.UTF-8", "de_AT@euro").
bool MessagesAreGerman();

// A text of the command line's, by its English words: in German where `german` says so.
QString CommandLineText(const char* english, bool german);

// A translator that lets Qt's command-line parser speak German too, from the same table: its
// usage line, its headings and its errors.
std::unique_ptr<QTranslator> GermanForTheParser();

}  // namespace app
