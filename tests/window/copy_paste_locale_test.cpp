#include <QClipboard>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// Copy and paste through the window under the locale the test runs in (de_DE, es_AR and C): what
// crosses the clipboard carries that locale's decimal separator, a price in the locale's own
// currency is read by the locale's conventions, the display stays as it is.
class CopyPasteLocaleTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  // A German run that silently fell back to C would test nothing German.
  void initTestCase() {
    const QString locale = qEnvironmentVariable("LC_ALL");
    QCOMPARE(German(), locale.startsWith("de_DE") || locale.startsWith("es_AR"));
    QCOMPARE(QLocale::system().currencySymbol(), locale.startsWith("de_DE")   ? QString("€")
                                                 : locale.startsWith("es_AR") ? QString("$")
                                                                              : QString());
  }
  void init() { ShowForm(); }
  void cleanup() { EndForm(); }

  void copy_data() {
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("other");
    QTest::newRow("12.5") << "12,5"
                          << "12,5"
                          << "12.5";
    // A result, not typed digits: the copy closes the blank that the display keeps in "0 .25".
    QTest::newRow("0.25") << "1/4="
                          << "0,25"
                          << "0.25";
    QTest::newRow("-3") << "2-5="
                        << "-3"
                        << "-3";
    QTest::newRow("1234.5, no grouping") << "1234,5"
                                         << "1234,5"
                                         << "1234.5";
  }
  void copy() {
    QFETCH(QString, keys);
    QFETCH(QString, german);
    QFETCH(QString, other);
    Type(keys);
    QTest::keyClick(Display(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), German() ? german : other);
  }

  void paste_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("german");
    QTest::addColumn<QString>("other");
    // A lone separator is ambiguous, so the locale decides: the point groups thousands in German,
    // giving 1000, and is the decimal point otherwise, giving 1.
    QTest::newRow("1.000") << "1.000"
                           << " 1000"
                           << " 1";
    QTest::newRow("-1.000") << "-1.000"
                            << "- 1000"
                            << "- 1";
    QTest::newRow("1,000") << "1,000"
                           << " 1"
                           << " 1000";
    QTest::newRow("1,234") << "1,234"
                           << " 1.234"
                           << " 1234";
    // With both separators present the last one is the decimal, so both locales agree.
    QTest::newRow("1.234,5") << "1.234,5"
                             << " 1234.5"
                             << " 1234.5";
    QTest::newRow("- 5") << "- 5"
                         << "- 5"
                         << "- 5";
    // The display's own notation, blank included, keeps its point as the decimal even in German.
    QTest::newRow("0 .25") << "0 .25"
                           << "0 .25"
                           << "0 .25";
  }
  void paste() {
    QFETCH(QString, pasted);
    QFETCH(QString, german);
    QFETCH(QString, other);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Display(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Display()->text(), German() ? german : other);
  }

  // A dollar price groups by its own currency's rule, unless the dollar sign is the desktop's own
  // currency's, the peso's under es_AR.
  void pastePrice_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("euro");
    QTest::addColumn<QString>("peso");
    QTest::addColumn<QString>("none");
    QTest::newRow("$ 1.234") << "$ 1.234"
                             << " 1.234"
                             << " 1234"
                             << " 1.234";
    QTest::newRow("$1,000") << "$1,000"
                            << " 1000"
                            << " 1"
                            << " 1000";
    QTest::newRow("US$ 1,000") << "US$ 1,000"
                               << " 1000"
                               << " 1000"
                               << " 1000";
    QTest::newRow("1.000 €") << "1.000 €"
                             << " 1000"
                             << " 1000"
                             << " 1000";
  }
  void pastePrice() {
    QFETCH(QString, pasted);
    QFETCH(QString, euro);
    QFETCH(QString, peso);
    QFETCH(QString, none);
    QApplication::clipboard()->setText(pasted);
    QTest::keyClick(Display(), Qt::Key_V, Qt::ControlModifier);
    const QString currency = QLocale::system().currencySymbol();
    QCOMPARE(Display()->text(), currency == "€" ? euro : currency == "$" ? peso : none);
  }

 private:  // NOLINT(readability-redundant-access-specifiers)
  // Asks for the separator rather than the language, so initTestCase must first tie it to LC_ALL.
  static bool German() { return QLocale::system().decimalPoint() == ","; }
  // Types at the display: digits, ",", and "+-*/=" as the keyboard gives them.
  void Type(const QString& keys) const {
    // toLatin1 yields 0 for a character outside Latin-1, so keys must stay within it.
    for (const QChar key : keys) {
      QTest::keyClick(Display(), key.toLatin1());
    }
  }
};

QTEST_MAIN(CopyPasteLocaleTest)
#include "copy_paste_locale_test.moc"
