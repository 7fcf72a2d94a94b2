#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "app/command_line_language.h"
#include "app/keyboard_help.h"

namespace app {
namespace {

// The context of the program's own texts in zifferlo_de.ts.
class CommandLine {
  Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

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

// The keyboard table as the man page sets it: the keys, and below them what they do, indented
// and wrapped to a terminal's 80 columns. Then where to read more.
QString KeyboardHelp(bool german) {
  constexpr qsizetype kColumns = 79;
  const QString indent(6, ' ');
  QString help = '\n' + CommandLine::tr("Keys:") + '\n';
  for (const KeyboardHelpRow& row : kKeyboardHelp) {
    help += "  " + QString::fromUtf8(german ? row.keys_de : row.keys) + '\n';
    QString line = indent;
    for (const QString& word : QString::fromUtf8(german ? row.action_de : row.action).split(' ')) {
      if (line.size() > indent.size() && line.size() + 1 + word.size() > kColumns) {
        help += line + '\n';
        line = indent;
      }
      line += (line.size() > indent.size() ? " " : "") + word;
    }
    help += line + '\n';
  }
  return help + '\n' + CommandLine::tr("See the manual page zifferlo(1) for more.") + '\n';
}

void Print(std::FILE* stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream);
}

// An answer that could not be written whole fails, with the reason, as GNU programs fail.
int PrintAnswer(const QString& text) {
  errno = 0;
  Print(stdout, text);
  if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) {
    return 0;
  }
  const int error = errno;
  QString line = "zifferlo: " + CommandLine::tr("write error");
  if (error != 0) {
    line += ": " + QString::fromLocal8Bit(std::strerror(error));
  }
  Print(stderr, line + '\n');
  return 1;
}

struct Options {
  QCommandLineOption help;
  QCommandLineOption version;
};

// The parser's texts come in the language of the translators installed when it is set up.
Options SetUp(QCommandLineParser& parser) {
  parser.setApplicationDescription(CommandLine::tr(
      "A small desktop calculator: one window with a one-line display and nineteen\n"
      "buttons. It takes no arguments besides Qt's standard options, such as\n"
      "-platform, -style and -reverse."));
  // Qt's own options have one dash and long names: "-style" must not read as "-s -t -y -l -e".
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  // Not addHelpOption(): its --help-all promises Qt's options, which only a running
  // QGuiApplication could list.
  const QCommandLineOption help({"h", "help"},
                                CommandLine::tr("Displays help on commandline options."));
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
  return {help, version};
}

}  // namespace

std::optional<int> AnswerCommandLine(int& argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) {
    arguments << QString::fromLocal8Bit(argv[i]);
  }
  {
    // The window's start asks for no more than this.
    QCommandLineParser parser;
    const Options options = SetUp(parser);
    if (parser.parse(arguments) && parser.positionalArguments().isEmpty() &&
        !parser.isSet(options.help) && !parser.isSet(options.version)) {
      return std::nullopt;
    }
  }
  // An answer is given by a core application, which opens no display: the help names the
  // program as it was called, in the language of the user's messages. Its own argument count
  // leaves argv whole.
  int core_argc = 1;
  QCoreApplication application(core_argc, argv);
  const CommandLineLanguage language;
  QCommandLineParser parser;
  const auto [help, version] = SetUp(parser);
  QString error;
  if (!parser.parse(arguments)) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error =
        CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    Print(stderr, QString("zifferlo: %1\n%2\n")
                      .arg(error, CommandLine::tr("Try 'zifferlo --help' for more information.")));
    return kUsageStatus;
  }
  if (parser.isSet(version)) {
    return PrintAnswer(QString("zifferlo %1\n").arg(ZIFFERLO_VERSION));
  }
  return PrintAnswer(parser.helpText() + KeyboardHelp(language.german()));
}

}  // namespace app
