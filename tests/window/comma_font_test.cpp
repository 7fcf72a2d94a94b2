#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "window_fixture.h"

// The comma key's caption reads as a comma, not as a full stop, at the standard font and at
// larger ones: painted by the key, the comma reaches below where a full stop painted by the same
// key in the same place ends, by at least a pixel's worth of ink. A comma hinted and antialiased
// down to a dot on the baseline has next to nothing there.
class CommaFontTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  void initTestCase();
  void cleanup();

  void tailBelowTheFullStop_data();
  void tailBelowTheFullStop();

 private:  // NOLINT(readability-redundant-access-specifiers)
  QFont standard_;
};

namespace {

// How much of each device pixel a caption covers, from 0 for the key's background to 1 for its
// text's colour, on grabs of the key with the caption and with none.
struct Ink {
  QImage shown;
  QImage empty;
  QRgb text;

  [[nodiscard]] double At(int x, int y) const {
    const int background = qGray(empty.pixel(x, y));
    const double full = background - qGray(text);
    if (full == 0.0) {
      return 0.0;
    }
    return std::clamp((background - qGray(shown.pixel(x, y))) / full, 0.0, 1.0);
  }
  [[nodiscard]] double RowsBelow(int row) const {
    double sum = 0.0;
    for (int y = row + 1; y < shown.height(); ++y) {
      for (int x = 0; x < shown.width(); ++x) {
        sum += At(x, y);
      }
    }
    return sum;
  }
  // The lowest row the text covers at least half of a pixel in.
  [[nodiscard]] int Bottom() const {
    for (int y = shown.height() - 1; y >= 0; --y) {
      for (int x = 0; x < shown.width(); ++x) {
        if (At(x, y) >= 0.5) {
          return y;
        }
      }
    }
    return -1;
  }
  // The rows the text covers, in tenths of a pixel, for a failure's message.
  [[nodiscard]] QString Drawn() const {
    QString drawn;
    for (int y = 0; y < shown.height(); ++y) {
      QString row;
      bool covered = false;
      for (int x = 0; x < shown.width(); ++x) {
        const int tenths = static_cast<int>(std::lround(At(x, y) * 10));
        covered = covered || tenths > 0;
        row += tenths == 0 ? QString(" .") : QString(" %1").arg(std::min(tenths, 9));
      }
      if (covered) {
        drawn += QString("\n  row %1:%2").arg(y, 2).arg(row);
      }
    }
    return drawn;
  }
};

Ink InkOf(QPushButton& key, const QString& caption) {
  const QString kept = key.text();
  key.setText(caption);
  const QImage shown = key.grab().toImage();
  key.setText("");
  const QImage empty = key.grab().toImage();
  key.setText(kept);
  return {shown, empty, key.palette().color(QPalette::ButtonText).rgb()};
}

}  // namespace

void CommaFontTest::initTestCase() {
  window_test::RequireTheTestFace();
  standard_ = QApplication::font();
}

void CommaFontTest::cleanup() {
  EndForm();
  QApplication::setFont(standard_);
}

void CommaFontTest::tailBelowTheFullStop_data() {
  QTest::addColumn<int>("points");  // 0 for the standard font
  QTest::newRow("the standard font") << 0;
  QTest::newRow("11 points") << 11;
  QTest::newRow("14 points") << 14;
  QTest::newRow("18 points") << 18;
}

void CommaFontTest::tailBelowTheFullStop() {
  QFETCH(int, points);
  if (points > 0) {
    QFont font = standard_;
    font.setPointSize(points);
    QApplication::setFont(font);
  }
  ShowForm();
  QPushButton* key = Button("Command1(10)");
  QVERIFY(key != nullptr);
  QCOMPARE(key->text(), QString(","));
  const Ink comma = InkOf(*key, ",");
  const Ink full_stop = InkOf(*key, ".");
  const int baseline = full_stop.Bottom();
  QVERIFY2(baseline >= 0, "the key paints no full stop");
  const double tail = comma.RowsBelow(baseline) - full_stop.RowsBelow(baseline);
  QVERIFY2(tail >= 1.0,
           qPrintable(QString("below the full stop's row %1 the comma paints %2 pixels' worth of "
                              "ink more than it, not one: the comma%3\nthe full stop%4")
                          .arg(baseline)
                          .arg(tail, 0, 'f', 2)
                          .arg(comma.Drawn(), full_stop.Drawn())));
}

QTEST_MAIN(CommaFontTest)
#include "comma_font_test.moc"
