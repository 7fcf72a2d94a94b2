// The floor for start-up: the least Qt Widgets program with the calculator's controls, a
// 177 x 161 window with a read-only line edit and 19 buttons with tooltips in three frames.
// Options add one of the things zifferlo does at start on top, each as zifferlo does it, so that
// bench/startup can weigh them one by one:
//   --german        loads Qt's German strings
//   --icon FILE     adds FILE to the window icon (give it once for each size)
//   --descriptions  gives every control an accessible description
//   --advances      measures the advance of each of the 128 ASCII characters in the display's font
//   --comma         chooses the comma key's caption font from the digit keys' (window/comma_font.h)
#include <QApplication>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QIcon>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>

#include "window/comma_font.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const QStringList options = QApplication::arguments().mid(1);
  if (options.contains("--german")) {
    auto* translator = new QTranslator(&application);
    if (translator->load("qtbase_de", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
      QApplication::installTranslator(translator);
    }
  }
  const bool descriptions = options.contains("--descriptions");
  const auto describe = [descriptions](QWidget* control) {
    if (descriptions) {
      control->setAccessibleDescription("Beschreibung");
    }
  };

  QWidget window;
  window.setWindowTitle("Floor");
  QIcon icon;
  for (qsizetype i = options.indexOf("--icon"); i >= 0 && i + 1 < options.size();
       i = options.indexOf("--icon", i + 2)) {
    icon.addFile(options[i + 1]);
  }
  if (!icon.isNull()) {
    window.setWindowIcon(icon);
  }
  window.setFixedSize(177, 161);
  auto* display = new QLineEdit("Bereit", &window);
  display->setReadOnly(true);
  display->setGeometry(0, 0, 177, 19);
  describe(display);
  if (options.contains("--advances")) {
    const QFontMetricsF metrics(display->font());
    qreal sum = 0;
    for (char16_t c = 0; c < 128; ++c) {
      sum += metrics.horizontalAdvance(QChar(c));
    }
    display->setProperty("advances", sum);  // kept, so that no measuring is left out
  }

  const struct {
    QRect geometry;
    int columns;
    QStringList captions;
  } frames[] = {
      {{0, 16, 105, 145}, 3, {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ",", "±"}},
      {{104, 16, 73, 113}, 2, {"C", "AC", "×", "÷", "+", "--"}},
      {{104, 120, 73, 41}, 1, {"="}},
  };
  const bool comma = options.contains("--comma");
  for (const auto& frame : frames) {
    auto* box = new QGroupBox(&window);
    box->setGeometry(frame.geometry);
    box->setToolTip("Tipp");
    describe(box);
    for (int i = 0; i < frame.captions.size(); ++i) {
      auto* button = new QPushButton(frame.captions[i], box);
      button->setGeometry(8 + 32 * (i % frame.columns), 16 + 32 * (i / frame.columns), 25, 25);
      button->setToolTip("Tipp");
      describe(button);
      if (comma && frame.captions[i] == ",") {
        button->ensurePolished();
        button->setFont(window::CommaCaptionFont(button->font(), window.devicePixelRatio()));
      }
    }
  }
  window.show();
  return QApplication::exec();
}
