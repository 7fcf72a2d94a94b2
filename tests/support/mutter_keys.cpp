// A keyboard for mutter's seat, for the tests: holds a session of mutter's remote-desktop D-Bus
// interface (org.gnome.Mutter.RemoteDesktop) open for as long as it runs, which gives the seat a
// keyboard, and types the keys of each line read from stdin, X keysym names, a "+" joining keys
// held together ("Escape ctrl+v 7"). Prints "ready" once the session has started and "done"
// after each line. mutter ends a session when its D-Bus client goes, so that wtype's way of one
// program a typing does not serve here; gdbus calls would each be a client of their own.
#include <unistd.h>
#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QSocketNotifier>
#include <QStringList>
#include <QTextStream>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

namespace {

constexpr auto kService = "org.gnome.Mutter.RemoteDesktop";
constexpr auto kSession = "org.gnome.Mutter.RemoteDesktop.Session";

bool Press(QDBusInterface& session, const QString& name, bool pressed) {
  const xkb_keysym_t keysym =
      xkb_keysym_from_name(name.toUtf8().constData(), XKB_KEYSYM_CASE_INSENSITIVE);
  if (keysym == XKB_KEY_NoSymbol) {
    std::fprintf(stderr, "mutter_keys: no key \"%s\"\n", qPrintable(name));
    return false;
  }
  const QDBusMessage reply =
      session.call("NotifyKeyboardKeysym", static_cast<uint>(keysym), pressed);
  if (reply.type() == QDBusMessage::ErrorMessage) {
    std::fprintf(stderr, "mutter_keys: %s\n", qPrintable(reply.errorMessage()));
    return false;
  }
  return true;
}

// "ctrl" and "shift" stand for the left keys of their names.
QString KeyName(const QString& name) {
  if (name == "ctrl") {
    return "Control_L";
  }
  if (name == "shift") {
    return "Shift_L";
  }
  return name;
}

bool Type(QDBusInterface& session, const QString& line) {
  for (const QString& chord : line.split(' ', Qt::SkipEmptyParts)) {
    const QStringList keys = chord.split('+');
    for (const QString& key : keys) {
      if (!Press(session, KeyName(key), true)) {
        return false;
      }
    }
    for (auto key = keys.rbegin(); key != keys.rend(); ++key) {
      if (!Press(session, KeyName(*key), false)) {
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  QDBusConnection bus = QDBusConnection::sessionBus();
  QDBusInterface desktop(kService, "/org/gnome/Mutter/RemoteDesktop", kService, bus);
  const QDBusReply<QDBusObjectPath> created = desktop.call("CreateSession");
  if (!created.isValid()) {
    std::fprintf(stderr, "mutter_keys: no remote-desktop session: %s\n",
                 qPrintable(created.error().message()));
    return 1;
  }
  QDBusInterface session(kService, created.value().path(), kSession, bus);
  const QDBusMessage started = session.call("Start");
  if (started.type() == QDBusMessage::ErrorMessage) {
    std::fprintf(stderr, "mutter_keys: the session did not start: %s\n",
                 qPrintable(started.errorMessage()));
    return 1;
  }
  // mutter makes the session's keyboard at its first key.
  if (!Type(session, "shift")) {
    return 1;
  }
  std::printf("ready\n");
  std::fflush(stdout);

  QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
  QObject::connect(&input, &QSocketNotifier::activated, [&session, &input] {
    std::string line;
    if (!std::getline(std::cin, line)) {
      input.setEnabled(false);
      QCoreApplication::quit();
      return;
    }
    Type(session, QString::fromStdString(line));
    std::printf("done\n");
    std::fflush(stdout);
  });
  return QCoreApplication::exec();
}
