#include "window/design_scale.h"

#include <QPushButton>
#include <QScreen>
#include <QStyleOptionButton>
#include <QTest>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

using window::DesignFit;

// The window at a large system font: the whole design grows as much as its largest text needs,
// and not at all at a font it fits as it is.
class DesignScaleTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void windowAtAFont_data();
  void windowAtAFont();
  void scale_data();
  void scale();
  void followsTheFontAtRunTime_data();
  void followsTheFontAtRunTime();

 private:  // NOLINT(readability-redundant-access-specifiers)
  QFont standard_;
};

void DesignScaleTest::initTestCase() {
  window_test::RequireTheTestFace();
  standard_ = QApplication::font();
}

void DesignScaleTest::cleanup() {
  QApplication::setFont(standard_, "window::DisplayBox");
  QApplication::setFont(standard_);
}

void DesignScaleTest::windowAtAFont_data() {
  QTest::addColumn<int>("points");         // 0 for the standard font
  QTest::addColumn<bool>("displayAlone");  // the larger font in the display only
  QTest::addColumn<bool>("grows");
  QTest::newRow("the standard font") << 0 << false << false;
  QTest::newRow("11 points") << 11 << false << true;
  QTest::newRow("14 points") << 14 << false << true;
  QTest::newRow("18 points") << 18 << false << true;
  QTest::newRow("24 points") << 24 << false << true;
  // Where the display's text, not a caption, needs the most room.
  QTest::newRow("24 points in the display") << 24 << true << true;
}

void DesignScaleTest::windowAtAFont() {
  QFETCH(int, points);
  QFETCH(bool, displayAlone);
  QFETCH(bool, grows);
  if (points > 0) {
    QFont font = standard_;
    font.setPointSize(points);
    QApplication::setFont(font, displayAlone ? "window::DisplayBox" : nullptr);
  }
  window::Form1Window form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  const QSize design(177, 161);
  QCOMPARE(form.minimumSize(), form.size());
  QCOMPARE(form.maximumSize(), form.size());
  if (!grows) {
    QCOMPARE(form.size(), design);
  } else {
    QCOMPARE_GT(form.width(), design.width());
    // The whole design grows alike: the window keeps its shape to a pixel.
    const double scale = form.width() / 177.0;
    QCOMPARE_LE(std::abs(form.height() - 161 * scale), 1.0);
  }
  QVERIFY(form.screen()->availableGeometry().size().expandedTo(form.size()) ==
          form.screen()->availableGeometry().size());

  auto* display = form.findChild<window::DisplayBox*>("Text");
  QVERIFY(display != nullptr);
  // The banner shows whole, unscrolled and uncut: no text reaches the ring of pixels just
  // inside the display's frame, which looks as it does with no text at all.
  const QImage shown = display->grab().toImage();
  display->setText("");
  const QImage empty = display->grab().toImage();
  const QRect ring = display->rect().adjusted(1, 1, -2, -2);
  for (int x = ring.left(); x <= ring.right(); ++x) {
    for (int y = ring.top(); y <= ring.bottom(); ++y) {
      const bool on_ring =
          x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom();
      QVERIFY2(!on_ring || shown.pixel(x, y) == empty.pixel(x, y),
               qPrintable(QString("the text is cut at (%1, %2)").arg(x).arg(y)));
    }
  }
  const QList<QPushButton*> buttons = form.findChildren<QPushButton*>();
  QCOMPARE(buttons.size(), 19);
  for (const QPushButton* button : buttons) {
    QStyleOptionButton option;
    option.initFrom(button);
    const QRect room =
        button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const QRect ink = QFontMetrics(button->font()).tightBoundingRect(button->text());
    QVERIFY2(ink.width() <= room.width(), qPrintable(button->text() + " is wider than its button"));
    QVERIFY2(ink.height() <= room.height(),
             qPrintable(button->text() + " is higher than its button"));
  }
}

void DesignScaleTest::scale_data() {
  QTest::addColumn<QList<int>>("fits");  // design, needed, design, needed, ...
  QTest::addColumn<QSize>("available");
  QTest::addColumn<double>("scale");
  const QSize large(1920, 1080);
  QTest::newRow("everything fits") << QList<int>{25, 20, 19, 19} << large << 1.0;
  QTest::newRow("one text too wide") << QList<int>{25, 30, 19, 19} << large << 1.2;
  QTest::newRow("the tightest decides") << QList<int>{25, 30, 17, 34, 19, 20} << large << 2.0;
  QTest::newRow("no larger than the screen") << QList<int>{25, 100} << QSize(354, 483) << 2.0;
  QTest::newRow("never smaller on a small screen") << QList<int>{25, 30} << QSize(100, 80) << 1.0;
}

void DesignScaleTest::scale() {
  QFETCH(QList<int>, fits);
  QFETCH(QSize, available);
  QFETCH(double, scale);
  std::vector<DesignFit> each;
  for (qsizetype i = 0; i + 1 < fits.size(); i += 2) {
    each.push_back({fits[i], fits[i + 1]});
  }
  QCOMPARE(window::DesignScale(each, QSize(177, 161), available), scale);
}

namespace {

// Where the window and each of its named controls stand.
QMap<QString, QRect> Geometries(const QWidget& form) {
  QMap<QString, QRect> geometries{{"Form1", QRect(QPoint(), form.size())}};
  for (const QWidget* control : form.findChildren<QWidget*>()) {
    if (!control->objectName().isEmpty()) {
      geometries[control->objectName()] = control->geometry();
    }
  }
  return geometries;
}

QMap<QString, QRect> GeometriesOfAWindowStartedAt(const QFont& font, const char* class_name) {
  QApplication::setFont(font, class_name);
  window::Form1Window form;
  form.show();
  if (!QTest::qWaitForWindowExposed(&form)) {
    return {};
  }
  return Geometries(form);
}

}  // namespace

// A font changed while the window runs, for the whole application or the display alone, fits
// the window again as a window started at that font is fitted, and the default font fits it back
// to the design, whatever the display shows by then.
void DesignScaleTest::followsTheFontAtRunTime_data() {
  QTest::addColumn<bool>("displayAlone");
  QTest::newRow("the application's font") << false;
  QTest::newRow("the display's font") << true;
}

void DesignScaleTest::followsTheFontAtRunTime() {
  QFETCH(bool, displayAlone);
  const char* class_name = displayAlone ? "window::DisplayBox" : nullptr;
  QFont large = standard_;
  large.setPointSize(24);
  const QMap<QString, QRect> at_large = GeometriesOfAWindowStartedAt(large, class_name);
  const QMap<QString, QRect> at_standard = GeometriesOfAWindowStartedAt(standard_, class_name);
  QCOMPARE(at_standard.value("Form1").size(), QSize(177, 161));
  QCOMPARE_GT(at_large.value("Form1").width(), 177);

  window::Form1Window form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));
  QTest::keyClick(&form, Qt::Key_7);
  QApplication::setFont(large, class_name);
  QTRY_COMPARE(form.size(), at_large.value("Form1").size());
  QCOMPARE(Geometries(form), at_large);
  QCOMPARE(form.minimumSize(), form.size());
  QCOMPARE(form.maximumSize(), form.size());
  QApplication::setFont(standard_, class_name);
  QTRY_COMPARE(form.size(), QSize(177, 161));
  QCOMPARE(Geometries(form), at_standard);
}

QTEST_MAIN(DesignScaleTest)
#include "design_scale_test.moc"
