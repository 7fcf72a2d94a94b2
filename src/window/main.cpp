#include <QApplication>

#include "window/form1_window.h"
#include "window/placement.h"
#include "window/start_failure.h"

int main(int argc, char* argv[]) {
  if (!window::CheckDisplayNamed()) {
    return 1;
  }
  window::WatchStart(argc, argv);
  QApplication application(argc, argv);
  window::EndStartWatch();
  QApplication::setApplicationName(window::Form1Window::kTitle);

  window::Form1Window form;
  window::PlaceOnScreen(form);
  form.show();
  return QApplication::exec();
}
