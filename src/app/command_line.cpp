#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstdio>

#include "app/keyboard_help.h"

namespace app {
namespace {

constexpr int kUsageStatus = 2;

struct QtOption {
  const char* name;
  bool takes_value;
};

// The options QGuiApplication, QApplication and the X11 platform take out of the command line
// when they start. Known here, they are not reported as unknown and stay out of the help.
constexpr std::array kQtOptions{
    QtOption{"platform", true},
    QtOption{"platformpluginpath", true},
    QtOption{"platformtheme", true},
    QtOption{"plugin", true},
    QtOption{"qwindowgeometry", true},
    QtOption{"qwindowicon", true},
    QtOption{"qwindowtitle", true},
    QtOption{"session", true},
    QtOption{"style", true},
    QtOption{"stylesheet", true},
    QtOption{"qmljsdebugger", true},
    QtOption{"display", true},
    QtOption{"geometry", true},
    QtOption{"title", true},
    QtOption{"icon", true},
    QtOption{"name", true},
    QtOption{"visual", true},
    QtOption{"reverse", false},
    QtOption{"widgetcount", false},
    QtOption{"testability", false},
    QtOption{"nograb", false},
    QtOption{"dograb", false},
};

QString ToQString(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The keyboard table as the man page sets it: the keys, and below them what they do, indented
// and wrapped to a terminal's 80 columns. Then where to read more.
QString KeyboardHelp() {
  constexpr qsizetype kColumns = 79;
  const QString indent(6, ' ');
  QString help = "\nKeys:\n";
  for (const auto& [keys, action] : kKeyboardHelp) {
    help += "  " + ToQString(keys) + '\n';
    QString line = indent;
    for (const QString& word : ToQString(action).split(' ')) {
      if (line.size() > indent.size() && line.size() + 1 + word.size() > kColumns) {
        help += line + '\n';
        line = indent;
      }
      line += (line.size() > indent.size() ? " " : "") + word;
    }
    help += line + '\n';
  }
  return help + "\nSee the manual page zifferlo(1) for more.\n";
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

}  // namespace

std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  QCommandLineParser parser;
  parser.setApplicationDescription(
      "A small desktop calculator: one window with a one-line display and nineteen buttons.\n"
      "It takes no arguments besides Qt's standard options, such as -platform, -style and\n"
      "-reverse.");
  // Qt's own options have one dash and long names: "-style" must not read as "-s -t -y -l -e".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Not addHelpOption(): its --help-all promises Qt's options, which only a running
  // QGuiApplication could list.
  const QCommandLineOption help(
      {"h", "help"},
      QCoreApplication::translate("QCommandLineParser", "Displays help on commandline options."));
  parser.addOption(help);
  const QCommandLineOption version = parser.addVersionOption();
  for (const auto& qt_option : kQtOptions) {
    QCommandLineOption option(qt_option.name);
    if (qt_option.takes_value) {
      option.setValueName("value");
    }
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
  }

  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QString("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    Print(stderr,
          QString("zifferlo: %1\nTry 'zifferlo --help' for more information.\n").arg(error));
    return kUsageStatus;
  }
  if (parser.isSet(version)) {
    Print(stdout, QString("zifferlo %1\n").arg(ZIFFERLO_VERSION));
    return 0;
  }
  if (parser.isSet(help)) {
    // The help names the program as it was called, which the parser takes from a running
    // application; a core application opens no display.
    const QCoreApplication application(argc, argv);
    Print(stdout, parser.helpText() + KeyboardHelp());
    return 0;
  }
  return std::nullopt;
}

}  // namespace app
