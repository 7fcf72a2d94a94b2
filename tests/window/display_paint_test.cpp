#include <QLineEdit>
#include <QTest>

#include "window/display_box.h"
#include "window_fixture.h"

// What the display paints, pixel for pixel against a read-only QLineEdit of the same size, font,
// style and palette showing the same text: the display is meant to look exactly like one.
class DisplayPaintTest : public window_test::DisplayFixture {
  Q_OBJECT

 private slots:
  void initTestCase() { window_test::RequireTheTestFace(); }
  void init();
  void cleanup();

  void paintsAsALineEdit_data();
  void paintsAsALineEdit();

 private:  // NOLINT(readability-redundant-access-specifiers)
  QLineEdit* line_edit_ = nullptr;
};

namespace {

enum Look : int {
  kPlain = 0,
  kFocus = 1,
  kReverse = 2,  // the application laid out right to left, as under -reverse
  kDark = 4,
  kHome = 8,  // after the Home key
};

QPalette DarkPalette() {
  QPalette dark;
  dark.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2b));
  dark.setColor(QPalette::WindowText, Qt::white);
  dark.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x1e));
  dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
  dark.setColor(QPalette::Highlight, QColor(0x3d, 0xae, 0xe9));
  dark.setColor(QPalette::HighlightedText, Qt::black);
  return dark;
}

// How many pixels of `a` have no equal pixel at most one column away in `b`: ligatures and
// kerning, which the display leaves out, move a glyph of the banner by less than a pixel.
int PixelsOffByMoreThanAColumn(const QImage& a, const QImage& b) {
  int off = 0;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      bool near = false;
      for (int dx = -1; dx <= 1 && !near; ++dx) {
        near = x + dx >= 0 && x + dx < b.width() && a.pixel(x, y) == b.pixel(x + dx, y);
      }
      off += near ? 0 : 1;
    }
  }
  return off;
}

}  // namespace

void DisplayPaintTest::init() {
  BuildDisplay();
  window_->resize(200, 60);
  line_edit_ = new QLineEdit(window_);
  line_edit_->setGeometry(QRect(QPoint(0, 30), window_test::kDisplaySize));
  line_edit_->setReadOnly(true);
  window_->show();
  QApplication::setActiveWindow(window_);
  QVERIFY(QTest::qWaitForWindowActive(window_));
}

void DisplayPaintTest::cleanup() {
  QApplication::setLayoutDirection(Qt::LeftToRight);
  EndDisplay();
}

void DisplayPaintTest::paintsAsALineEdit_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<int>("selectionStart");  // -1 for none
  QTest::addColumn<int>("selectionLength");
  QTest::addColumn<int>("look");
  // How many pixels may be more than a column off where the display's widths, sums of single
  // advances, leave out the font's kerning and ligatures: only in words, never in a number.
  QTest::addColumn<int>("pixelsOff");
  QTest::addColumn<int>("points");  // 0 for the standard font
  const QString long_entry = "0." + QString(3000, '0') + "7";
  const struct {
    const char* tag;
    QString text;
    int start, length, look, off;
  } rows[] = {
      {"zero", " 0", -1, 0, kPlain, 0},
      {"negative", "- 5", -1, 0, kPlain, 0},
      {"fraction", "0 .25", -1, 0, kPlain, 0},
      {"exponent", " 1.234567E+15", -1, 0, kPlain, 0},
      {"the banner", "Zifferlo ist bereit", -1, 0, kPlain, 12},
      {"fraction, digits selected", "0 .25", 2, 3, kPlain, 0},
      {"exponent, all selected", " 1.234567E+15", 0, 13, kPlain, 0},
      {"negative, focused", "- 5", -1, 0, kFocus, 0},
      {"fraction, focused, selected", "0 .25", 1, 2, kFocus, 0},
      {"negative, reversed", "- 5", -1, 0, kReverse, 0},
      {"exponent, reversed, selected", " 1.234567E+15", 3, 4, kReverse, 0},
      {"fraction, dark", "0 .25", -1, 0, kDark, 0},
      {"exponent, dark, focused, selected", " 1.234567E+15", 0, 5, kDark | kFocus, 0},
      {"long entry, its end", long_entry, -1, 0, kPlain, 0},
      {"long entry, end selected", long_entry, 2990, 12, kPlain, 0},
      {"long entry after Home", long_entry, -1, 0, kHome, 0},
      {"long entry after Home, focused", long_entry, -1, 0, kHome | kFocus, 0},
      {"long entry after Home, dark", long_entry, -1, 0, kHome | kDark, 0},
  };
  // At a large font too, where the display and the line edit are as high as the display needs.
  for (const int points : {0, 18}) {
    for (const auto& row : rows) {
      QTest::addRow("%s%s", row.tag, points > 0 ? ", 18 points" : "")
          << row.text << row.start << row.length << row.look << row.off << points;
    }
  }
}

void DisplayPaintTest::paintsAsALineEdit() {
  QFETCH(QString, text);
  QFETCH(int, selectionStart);
  QFETCH(int, selectionLength);
  QFETCH(int, look);
  QFETCH(int, pixelsOff);
  QFETCH(int, points);
  if (points > 0) {
    QFont font = QApplication::font();
    font.setPointSize(points);
    display_->setFont(font);
    line_edit_->setFont(font);
    const QSize size =
        display_->fittingSize(window::Form1Window::kBanner).expandedTo(window_test::kDisplaySize);
    display_->resize(size);
    line_edit_->setGeometry(QRect(QPoint(0, size.height() + 10), size));
    window_->resize(size.width() + 20, 2 * size.height() + 20);
  }
  if ((look & kReverse) != 0) {
    QApplication::setLayoutDirection(Qt::RightToLeft);
    // The display reads a number left to right whatever the layout: so does this line edit.
    line_edit_->setLayoutDirection(Qt::LeftToRight);
  }
  if ((look & kDark) != 0) {
    display_->setPalette(DarkPalette());
    line_edit_->setPalette(DarkPalette());
  }
  display_->setText(text);
  line_edit_->setText(text);
  const auto render = [&](QWidget* widget, auto* field) {
    if ((look & kFocus) != 0) {
      widget->setFocus(Qt::OtherFocusReason);
    } else {
      window_->setFocus();
    }
    QCoreApplication::processEvents();
    if (widget->hasFocus() != ((look & kFocus) != 0)) {
      return QImage();
    }
    if ((look & kHome) != 0) {
      QTest::keyClick(widget, Qt::Key_Home);
    }
    if (selectionStart >= 0) {
      field->setSelection(selectionStart, selectionLength);
    }
    return widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
  };
  const QImage expected = render(line_edit_, line_edit_);
  const QImage painted = render(display_, display_);
  QVERIFY2(!expected.isNull() && !painted.isNull(), "the focus did not move");
  QCOMPARE(painted.size(), expected.size());
  if (painted == expected) {
    return;
  }
  const QString saved =
      QString("%1/%2-%3.png").arg(QDir::tempPath(), "%1", QTest::currentDataTag());
  painted.save(saved.arg("display"));
  expected.save(saved.arg("lineedit"));
  QVERIFY2(pixelsOff > 0, qPrintable("the display differs from a QLineEdit: " + saved));
  QCOMPARE_LE(PixelsOffByMoreThanAColumn(painted, expected), pixelsOff);
  QCOMPARE_LE(PixelsOffByMoreThanAColumn(expected, painted), pixelsOff);
}

QTEST_MAIN(DisplayPaintTest)
#include "display_paint_test.moc"
