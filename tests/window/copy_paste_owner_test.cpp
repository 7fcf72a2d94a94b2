#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

#include "script_owner.h"
#include "window/display_box.h"
#include "window/form1_window.h"
#include "window_fixture.h"

// What the window says of another program's clipboard on a real X server (x_session.sh), read by
// the program's own bounded reader: a number pastes, and each way the reader refuses — no
// answer within its second, a text too long, no text at all — has its own line under the
// refusal. The owner is the scripted one of support/.
class CopyPasteOwnerTest : public window_test::FormFixture {
  Q_OBJECT

 private slots:
  void init() { ShowForm(); }
  void cleanup() { EndForm(); }

  void pasteFromAnotherProgram_data();
  void pasteFromAnotherProgram();
};

void CopyPasteOwnerTest::pasteFromAnotherProgram_data() {
  QTest::addColumn<QStringList>("owner");
  QTest::addColumn<QString>("shown");
  QTest::addColumn<QString>("tooltip");  // empty: none
  const QString refused = "Keine Zahl in der Zwischenablage:\n";
  QTest::newRow("a number") << QStringList{"text", "\u221242"} << "- 42"
                            << "";
  QTest::newRow("a sum") << QStringList{"text", "4 + 2"} << " 7"
                         << refused + QString::fromUtf8("»4 + 2«");
  QTest::newRow("no answer") << QStringList{"silent"} << " 7" << refused + "(keine Antwort)";
  QTest::newRow("too long") << QStringList{"text", QString(1001, '1')} << " 7"
                            << refused + "(zu lang)";
  QTest::newRow("no text") << QStringList{"format16", "4242"} << " 7" << refused + "(kein Text)";
}

void CopyPasteOwnerTest::pasteFromAnotherProgram() {
  QFETCH(QStringList, owner);
  QFETCH(QString, shown);
  QFETCH(QString, tooltip);
  ScriptOwner scripted;
  QVERIFY(scripted.Start(owner));
  QToolTip::hideText();
  QPushButton* key = Button("Command1(5)");
  QTest::keyClick(key, '7');
  QTest::keyClick(key, Qt::Key_V, Qt::ControlModifier);
  QCOMPARE(Display()->text(), shown);
  if (tooltip.isEmpty()) {
    QVERIFY(!QToolTip::isVisible());
  } else {
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), tooltip);
  }
}

QTEST_MAIN(CopyPasteOwnerTest)
#include "copy_paste_owner_test.moc"
