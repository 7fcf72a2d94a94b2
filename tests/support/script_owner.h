#pragma once

// The scripted owner (x_script_owner), started for one test and ended with it: it takes the
// clipboard or the primary selection of the X server the test runs on and answers as its mode
// says. Its program is named by the environment variable X_SCRIPT_OWNER.
#include <QDeadlineTimer>
#include <QProcess>
#include <QStringList>
#include <QTest>

class ScriptOwner {
 public:
  ScriptOwner() = default;
  ScriptOwner(const ScriptOwner&) = delete;
  ScriptOwner& operator=(const ScriptOwner&) = delete;
  ScriptOwner(ScriptOwner&&) = delete;
  ScriptOwner& operator=(ScriptOwner&&) = delete;
  ~ScriptOwner() { Stop(); }

  // Starts it and waits, up to half a minute, until it holds the selection.
  [[nodiscard]] bool Start(const QStringList& arguments) {
    process_.setProgram(qEnvironmentVariable("X_SCRIPT_OWNER"));
    process_.setArguments(arguments);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    return process_.waitForStarted(30000) && AwaitLine("owner");
  }

  // Waits up to half a minute for a line of the owner's that starts with `what`.
  [[nodiscard]] bool AwaitLine(const QString& what) {
    const QDeadlineTimer deadline(30000);
    while (Said(what) == 0) {
      if (deadline.hasExpired()) {
        return false;
      }
      QTest::qWait(20);
    }
    return true;
  }

  // Whether the owner has said a line that starts with `what` and a blank, and how often.
  [[nodiscard]] qsizetype Said(const QString& what) {
    Read();
    qsizetype count = 0;
    for (const QString& line : lines_) {
      count += line.startsWith(what + ' ') ? 1 : 0;
    }
    return count;
  }

  void Stop() {
    if (process_.state() != QProcess::NotRunning) {
      process_.kill();
      process_.waitForFinished(30000);
    }
  }

 private:
  void Read() {
    process_.waitForReadyRead(0);
    while (process_.canReadLine()) {
      lines_.append(QString::fromUtf8(process_.readLine()).trimmed());
    }
  }

  QProcess process_;
  QStringList lines_;
};
