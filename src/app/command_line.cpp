#include "app/command_line.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>

#include "app/command_line_language.h"
#include "app/command_line_system.h"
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
// and wrapped to a terminal's 80 columns. Then where to read more, where a manual page is
// installed.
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
#ifdef ZIFFERLO_MANUAL_PAGE
  help += '\n' + CommandLine::tr("See the manual page zifferlo(1) for more.") + '\n';
#endif
  return help;
}

#ifdef ZIFFERLO_WINDOWS_COMMAND_LINE
// Whether a Qt option, as "-name" or "--name", takes the next argument as its value.
bool TakesValue(const QString& argument) {
  QString name = argument;
  if (name.startsWith("--")) {
    name.remove(0, 1);
  }
  if (!name.startsWith('-')) {
    return false;
  }
  name.remove(0, 1);
  return std::any_of(kQtOptions.begin(), kQtOptions.end(), [&name](const QtOption& option) {
    return option.takes_value && name == QLatin1String(option.name);
  });
}
#endif

// Windows programs answer "/?" with their help: it is read as "-?", a name of the help option
// there. Any other word that starts with a slash is an option so spelled that Zifferlo does not
// know, not a file: returns the error that says so. A Qt option's value, and all after "--", are
// left as they are.
QString ReadWindowsSpelling([[maybe_unused]] QStringList& arguments) {
#ifdef ZIFFERLO_WINDOWS_COMMAND_LINE
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QString& argument = arguments.at(i);
    if (argument == "--") {
      break;
    }
    if (argument == "/?") {
      arguments[i] = "-?";
    } else if (argument.startsWith('/') && argument.size() > 1) {
      return CommandLine::tr("Unknown option '%1'.").arg(argument);
    } else if (TakesValue(argument)) {
      ++i;
    }
  }
#endif
  return {};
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
  // On Windows "-?" too, as Qt's own help option has it there.
#ifdef ZIFFERLO_WINDOWS_COMMAND_LINE
  const QStringList help_names{"?", "h", "help"};
#else
  const QStringList help_names{"h", "help"};
#endif
  const QCommandLineOption help(help_names,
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
  QStringList arguments = ProgramArguments(argc, argv);
  // The start from a menu or a launcher names nothing to answer.
  if (arguments.size() <= 1) {
    return std::nullopt;
  }
  {
    // The window's start asks for no more than this.
    QStringList read = arguments;
    QCommandLineParser parser;
    const Options options = SetUp(parser);
    if (ReadWindowsSpelling(read).isEmpty() && parser.parse(read) &&
        parser.positionalArguments().isEmpty() && !parser.isSet(options.help) &&
        !parser.isSet(options.version)) {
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
  QString error = ReadWindowsSpelling(arguments);
  if (error.isEmpty() && !parser.parse(arguments)) {
    error = parser.errorText();
  } else if (error.isEmpty() && !parser.positionalArguments().isEmpty()) {
    error =
        CommandLine::tr("Unexpected argument '%1'.").arg(parser.positionalArguments().constFirst());
  }
  if (!error.isEmpty()) {
    RefuseCommandLine(error, CommandLine::tr("Try 'zifferlo --help' for more information."));
    return kUsageStatus;
  }
  const QString write_error = CommandLine::tr("write error");
  if (parser.isSet(version)) {
    return GiveAnswer(QString("zifferlo %1\n").arg(ZIFFERLO_VERSION), write_error);
  }
  return GiveAnswer(parser.helpText() + KeyboardHelp(language.german()), write_error);
}

}  // namespace app
