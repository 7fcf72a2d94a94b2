#include "app/qt_german.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <memory>

// Qt's own German strings are there whatever the locale, from the program itself: its
// environment here is the C locale with English first in LANGUAGE.
class QtGermanTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase();
  void textFieldMenuIsGerman();
};

void QtGermanTest::initTestCase() { app::UseQtGermanStrings(); }

// Qt's own context menu of a text field, the one Zifferlo's display does not replace.
void QtGermanTest::textFieldMenuIsGerman() {
  QLineEdit edit("12");
  const std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
  QStringList captions;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) {
      captions << action->text().section('\t', 0, 0);
    }
  }
  QCOMPARE(captions,
           (QStringList{QString::fromUtf8("&Rückgängig"), "Wieder&herstellen", "&Ausschneiden",
                        "&Kopieren", QString::fromUtf8("Einf&ügen"), QString::fromUtf8("Löschen"),
                        QString::fromUtf8("Alles auswählen")}));
}

QTEST_MAIN(QtGermanTest)
#include "qt_german_test.moc"
