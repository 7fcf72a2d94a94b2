#include "window/window_icon.h"

#include <QEvent>
#include <QIcon>
#include <QImageReader>
#include <QObject>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <initializer_list>

namespace window {
namespace {

// Read as the PNG they are: left to guess, Qt loads every image format plug-in to ask it first.
void AddSizes(QIcon& icon, std::initializer_list<int> sizes) {
  for (const int size : sizes) {
    QImageReader reader(QString(":/zifferlo-%1.png").arg(size), "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImageReader(&reader));
  }
}

// Watches the window for its first paint and, once that frame is done, adds the larger sizes;
// then it goes.
class LargerSizesAfterFirstFrame : public QObject {
 public:
  explicit LargerSizesAfterFirstFrame(QWidget& window) : QObject(&window), window_(window) {
    window_.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == &window_ && event->type() == QEvent::Paint) {
      window_.removeEventFilter(this);
      QWidget* window = &window_;
      QTimer::singleShot(0, window, [window] {
        QIcon icon = window->windowIcon();
        AddSizes(icon, {48, 64, 128});
        window->setWindowIcon(icon);
      });
      deleteLater();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget& window_;
};

}  // namespace

void SetUpWindowIcon(QWidget& window) {
  QIcon icon;
  AddSizes(icon, {16, 32});
  window.setWindowIcon(icon);
  new LargerSizesAfterFirstFrame(window);
}

}  // namespace window
