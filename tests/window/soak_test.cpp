#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <random>
#include <string>

#include "display_shape.h"
#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

namespace {

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("VmRSS:")) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

QtMessageHandler test_handler = nullptr;

// The offscreen platform warns at every message box that it cannot pass on size hints; thousands
// of those would bury the test's own report.
void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (!text.contains("propagateSizeHints")) {
    test_handler(type, context, text);
  }
}

}  // namespace

// Random clicks on the real buttons, message boxes closed as they come: the display keeps its
// shape and the process does not grow.
class SoakTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { test_handler = qInstallMessageHandler(DropSizeHintWarnings); }

  void randomClicks() {
    constexpr int kClicks = 100'000;
    constexpr int kSettled = 10'000;
    constexpr long kAllowedGrowthKiB = 1024;

    window::Form1Window form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const auto buttons = form.findChildren<QPushButton*>();
    QCOMPARE(buttons.size(), 19);
    auto* display = window_test::DisplayOf(form);

    // Runs only inside a message box's own event loop, and closes it.
    int messages = 0;
    QTimer closer;
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, [&messages] {
      if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        ++messages;
        box->button(QMessageBox::Ok)->click();
      }
    });
    closer.start();

    std::mt19937 random(42);
    std::uniform_int_distribution<qsizetype> pick(0, buttons.size() - 1);
    long settled_kib = 0;
    for (int i = 1; i <= kClicks; ++i) {
      QPushButton* button = buttons[pick(random)];
      QTest::mouseClick(button, Qt::LeftButton);
      const QString shown = display->text();
      if (shown != window::Form1Window::kBanner &&
          !calc_test::IsDisplayShape(shown.toStdString())) {
        QFAIL(qPrintable(QString("click %1 on %2 left \"%3\"").arg(i).arg(button->text(), shown)));
      }
      if (i % 1000 == 0) {
        QCoreApplication::processEvents();
      }
      if (i == kSettled) {
        settled_kib = ResidentKiB();
      }
    }
    const long growth = ResidentKiB() - settled_kib;
    qInfo("%d clicks, %d messages closed, resident memory grew by %ld KiB after click %d", kClicks,
          messages, growth, kSettled);
    QVERIFY(messages > 0);
    QVERIFY2(growth < kAllowedGrowthKiB, qPrintable(QString("grew by %1 KiB").arg(growth)));
  }
};

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
