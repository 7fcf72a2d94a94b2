#include <QPushButton>
#include <QTest>
#include <clocale>

#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// Qt takes the C library's locale from the environment when it starts; run under a German one,
// whose decimal separator is ",", the display must still show ".".
class DisplayLocaleTest : public QObject {
  Q_OBJECT

 private slots:
  void quarterUnderAGermanLocale() {
    QCOMPARE(QString(std::localeconv()->decimal_point), QString(","));
    window::Form1Window form;
    for (const char* name : {"Command1(1)", "Command2(3)", "Command1(4)", "Command3"}) {
      QTest::mouseClick(window_test::ButtonOf(form, name), Qt::LeftButton);
    }
    QCOMPARE(window_test::DisplayOf(form)->text(), QString("0 .25"));
  }
};

QTEST_MAIN(DisplayLocaleTest)
#include "display_locale_test.moc"
