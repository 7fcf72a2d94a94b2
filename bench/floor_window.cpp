// The floor for start-up: the least Qt Widgets program with the calculator's controls, a
// 177 x 161 window with a read-only line edit and 19 buttons with tooltips in three frames.
#include <QApplication>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle("Floor");
  window.setFixedSize(177, 161);
  auto* display = new QLineEdit("Bereit", &window);
  display->setReadOnly(true);
  display->setGeometry(0, 0, 177, 19);

  const struct {
    QRect geometry;
    int columns;
    QStringList captions;
  } frames[] = {
      {{0, 16, 105, 145}, 3, {"7", "8", "9", "4", "5", "6", "1", "2", "3", "0", ",", "±"}},
      {{104, 16, 73, 113}, 2, {"C", "AC", "×", "÷", "+", "--"}},
      {{104, 120, 73, 41}, 1, {"="}},
  };
  for (const auto& frame : frames) {
    auto* box = new QGroupBox(&window);
    box->setGeometry(frame.geometry);
    box->setToolTip("Tipp");
    for (int i = 0; i < frame.captions.size(); ++i) {
      auto* button = new QPushButton(frame.captions[i], box);
      button->setGeometry(8 + 32 * (i % frame.columns), 16 + 32 * (i / frame.columns), 25, 25);
      button->setToolTip("Tipp");
    }
  }
  window.show();
  return QApplication::exec();
}
