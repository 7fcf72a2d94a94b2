/*
 * Checks where the window is put, first as plain arithmetic and then on a real screen. Each table
 * row gives an available area, a window size and the expected corner, and goes through
 * PlacedTopLeft with no window shown. The last test places a real form and reads back where its
 * frame and its display landed, so its result depends on the screen it runs on.
 */
#include "window/placement.h"

#include <QScreen>
#include <QTest>

#include "window/form1_window.h"

// The window is centred on the screen's available area, but a screen smaller than the window
// keeps its top-left corner, and with it the display, on the screen.
class PlacementTest : public QObject {
  Q_OBJECT

 private slots:
  void topLeft_data();
  void topLeft();
  void smallScreen();
};

void PlacementTest::topLeft_data() {
  QTest::addColumn<QRect>("available");
  QTest::addColumn<QSize>("window");
  QTest::addColumn<QPoint>("expected");

  const QSize form(177, 161);
  // Half the spare room goes before the window, rounded down: (1024 - 177) / 2 gives 423, (768 -
  // 161) / 2 gives 303.
  QTest::newRow("centred") << QRect(0, 0, 1024, 768) << form << QPoint(423, 303);
  QTest::newRow("below a top panel") << QRect(0, 32, 1024, 736) << form << QPoint(423, 319);
  QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << form << QPoint(2471, 431);
  QTest::newRow("screen left of the first")
      << QRect(-1280, 0, 1280, 1024) << form << QPoint(-729, 431);
  QTest::newRow("exact fit") << QRect(0, 0, 177, 161) << form << QPoint(0, 0);
  QTest::newRow("narrower and lower") << QRect(0, 0, 160, 120) << form << QPoint(0, 0);
  // Each axis is judged alone: the width does not fit and stays at 0, the height is still centred.
  QTest::newRow("narrower") << QRect(0, 0, 160, 768) << form << QPoint(0, 303);
  QTest::newRow("lower") << QRect(0, 0, 1024, 120) << form << QPoint(423, 0);
  QTest::newRow("small second screen") << QRect(1920, 100, 160, 120) << form << QPoint(1920, 100);
  QTest::newRow("small, above and left")
      << QRect(-160, -120, 160, 120) << form << QPoint(-160, -120);
}

void PlacementTest::topLeft() {
  QFETCH(QRect, available);
  QFETCH(QSize, window);
  QFETCH(QPoint, expected);
  QCOMPARE(window::PlacedTopLeft(available, window), expected);
}

// Run on an offscreen screen of 160 x 120, which also draws window frames.
void PlacementTest::smallScreen() {
  const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
  // The checks below assume this screen, so on another size the test stops here.
  QCOMPARE(available, QRect(0, 0, 160, 120));

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QCOMPARE(form.frameGeometry().topLeft(), available.topLeft());
  const auto* display = form.findChild<QWidget*>("Text");
  QVERIFY(display != nullptr);
  const QRect shown(display->mapToGlobal(QPoint(0, 0)), display->size());
  // The right edge is not checked, as the display may be wider than the screen.
  QVERIFY2(available.contains(shown.topLeft()) && shown.bottom() <= available.bottom(),
           qPrintable(QString("the display row is at %1,%2").arg(shown.x()).arg(shown.y())));
}

QTEST_MAIN(PlacementTest)
#include "placement_test.moc"
