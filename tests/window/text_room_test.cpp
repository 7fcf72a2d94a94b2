#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// At a large font every text keeps room around it as at the design's own: between a caption's
// ink and its button's bevel, and between the banner's ink and the display's frame, at least a
// pixel of background shows on every side.
class TextRoomTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void roomAroundTheText_data();
  void roomAroundTheText();

 private:  // NOLINT(readability-redundant-access-specifiers)
  QFont standard_;
};

namespace {

// The pixels where two grabs of the same control differ: what its text covers.
QRect Ink(const QImage& shown, const QImage& empty) {
  QRect ink;
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != empty.pixel(x, y)) {
        ink |= QRect(x, y, 1, 1);
      }
    }
  }
  return ink;
}

// Inside a control's frame or bevel, measured on a grab of it with no text: as far as the colour
// at its middle reaches along its middle row, and as far from the top and bottom as from the
// sides. A button's shading runs from top to bottom, so its middle column would not tell.
QRect InsideTheFrame(const QImage& empty) {
  const QPoint middle(empty.width() / 2, empty.height() / 2);
  const QRgb background = empty.pixel(middle);
  int left = middle.x();
  int right = middle.x();
  while (left > 0 && empty.pixel(left - 1, middle.y()) == background) {
    --left;
  }
  while (right + 1 < empty.width() && empty.pixel(right + 1, middle.y()) == background) {
    ++right;
  }
  const int frame = std::max(left, empty.width() - 1 - right);
  return QRect(QPoint(), empty.size()).adjusted(left, frame, right + 1 - empty.width(), -frame);
}

}  // namespace

void TextRoomTest::initTestCase() {
  window_test::RequireTheTestFace();
  standard_ = QApplication::font();
}

void TextRoomTest::cleanup() { QApplication::setFont(standard_); }

void TextRoomTest::roomAroundTheText_data() {
  QTest::addColumn<int>("points");  // 0 for the standard font, the design's own
  QTest::addColumn<QString>("control");
  const QStringList controls{"Text",         "Command1(0)", "Command1(1)", "Command1(2)",
                             "Command1(3)",  "Command1(4)", "Command1(5)", "Command1(6)",
                             "Command1(7)",  "Command1(8)", "Command1(9)", "Command1(10)",
                             "Command1(11)", "Command2(0)", "Command2(1)", "Command2(2)",
                             "Command2(3)",  "Command2(4)", "Command2(5)", "Command3"};
  for (const int points : {0, 14, 18, 24}) {
    for (const QString& control : controls) {
      QTest::addRow("%d points, %s", points, qPrintable(control)) << points << control;
    }
  }
}

void TextRoomTest::roomAroundTheText() {
  QFETCH(int, points);
  QFETCH(QString, control);
  if (points > 0) {
    QFont font = standard_;
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  window::Form1Window form;
  form.show();
  QVERIFY(QTest::qWaitForWindowExposed(&form));

  auto* widget = form.findChild<QWidget*>(control);
  QVERIFY(widget != nullptr);
  const QImage shown = widget->grab().toImage();
  QString text;
  if (auto* display = qobject_cast<window::DisplayBox*>(widget)) {
    text = display->text();
    QCOMPARE(text, QString(window::Form1Window::kBanner));
    display->setText("");
  } else {
    auto* button = qobject_cast<QPushButton*>(widget);
    QVERIFY(button != nullptr);
    text = button->text();
    button->setText("");
  }
  const QImage empty = widget->grab().toImage();
  const QRect inside = InsideTheFrame(empty);
  const QRect ink = Ink(shown, empty);
  QVERIFY2(!ink.isEmpty(), qPrintable(text + " shows no ink"));
  const QRect room = inside.adjusted(1, 1, -1, -1);
  const QString where =
      QString("%1 covers (%2, %3)-(%4, %5) in a %6x%7 control, inside (%8, %9)-(%10, %11)")
          .arg(text)
          .arg(ink.left())
          .arg(ink.top())
          .arg(ink.right())
          .arg(ink.bottom())
          .arg(widget->width())
          .arg(widget->height())
          .arg(inside.left())
          .arg(inside.top())
          .arg(inside.right())
          .arg(inside.bottom());
  QVERIFY2(room.contains(ink), qPrintable(where));
}

QTEST_MAIN(TextRoomTest)
#include "text_room_test.moc"
