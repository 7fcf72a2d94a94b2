#include "window/form1_window.h"

#include <QApplication>
#include <QBackingStore>
#include <QGroupBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QRawFont>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "window/button_accessible.h"
#include "window/comma_font.h"
#include "window/control_table.h"
#include "window/copy_paste.h"
#include "window/design_scale.h"
#include "window/display_accessible.h"
#include "window/display_box.h"
#include "window/display_menu.h"
#include "window/keyboard.h"
#include "window/message_keys.h"
#include "window/window_icon.h"

namespace window {
namespace {

QRect ToPixels(const ControlRow& row) {
  return {row.left / kTwipsPerPixel, row.top / kTwipsPerPixel, row.width / kTwipsPerPixel,
          row.height / kTwipsPerPixel};
}

constexpr QSize kClientSize(kClientWidth / kTwipsPerPixel, kClientHeight / kTwipsPerPixel);

constexpr int kPressedLookMs = 100;
constexpr const char* kPressedLookTimer = "pressedLook";

// The design's texts are 9 points at 96 dots an inch.
constexpr int kDesignTextPixels = 12;

// What a text covers in a font: its ink, not the room its font's line would take ("=" is low).
QSize InkOf(const QString& text, const QFont& font) {
  return QFontMetrics(font).tightBoundingRect(text).size();
}

// What a text's outline covers, its characters side by side. Unlike its pixels it grows smoothly
// with the font: a pixel more or less of a one-pixel line is how the glyph meets the pixel grid,
// not room the text takes. The outlines are read at the font's own units and scaled: read at the
// font's size, Qt rounds them after the fraction of a pixel at which it last painted a glyph, so
// that the same text would measure a 64th of a pixel wider or narrower once the window has been
// painted, and the window would not fit as a fresh start does.
//
// Each glyph's outline is read once for a face and kept for the fit's other texts and sizes, which
// all read it at the face's own units: Qt sets the face to those units anew for every outline it
// reads, and FreeType then runs a TrueType face's program for a new size again, a quarter of a
// million instructions each time. Invariant: what is kept for a face and glyph is the bounding
// rectangle of that glyph's outline at the face's own units.
class TextOutlines {
 public:
  QSizeF Of(const QString& text, const QFont& font) {
    QRawFont raw = QRawFont::fromFont(font);
    const qreal pixels = raw.pixelSize();
    raw.setPixelSize(raw.unitsPerEm());
    const QList<quint32> glyphs = raw.glyphIndexesForString(text);
    const QList<QPointF> advances = raw.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    const Face face{raw.familyName(), raw.styleName(), raw.weight(), raw.style()};
    QRectF covered;
    qreal x = 0.0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
      auto [kept, is_new] = bounds_.try_emplace({face, glyphs[i]});
      if (is_new) {
        kept->second = raw.pathForGlyph(glyphs[i]).boundingRect();
      }
      covered |= kept->second.translated(x, 0.0);
      x += advances[i].x();
    }
    return covered.size() * (pixels / raw.unitsPerEm());
  }

 private:
  // What tells one face from another, synthesized weights and slants included.
  using Face = std::tuple<QString, QString, int, int>;
  std::map<std::pair<Face, quint32>, QRectF> bounds_;  // by face and glyph, at the face's units
};

// The room around a text grows with it: the design grows at least as much as the text has
// grown from the design's size, in each direction.
void KeepTheRoomAround(const QString& wide, const QString& high, const QFont& font,
                       TextOutlines& outlines, std::vector<DesignFit>& fits) {
  QFont at_design = font;
  at_design.setPixelSize(kDesignTextPixels);
  const QSizeF design(outlines.Of(wide, at_design).width(), outlines.Of(high, at_design).height());
  const QSizeF now(outlines.Of(wide, font).width(), outlines.Of(high, font).height());
  if (design.isEmpty()) {
    return;
  }
  // In 64ths of a pixel, as the font engine measures.
  const auto units = [](qreal pixels) { return static_cast<int>(std::lround(pixels * 64)); };
  fits.push_back({units(design.width()), units(now.width())});
  fits.push_back({units(design.height()), units(now.height())});
}

// Where a caption must fit in its button, and the display's text in the display.
std::vector<DesignFit> TextFits(const std::array<QWidget*, kControls.size()>& controls) {
  std::vector<DesignFit> fits;
  TextOutlines outlines;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const QRect design = ToPixels(kControls[i]);
    if (const auto* display = qobject_cast<const DisplayBox*>(controls[i])) {
      // The banner is the text that must show whole, whatever the display shows now.
      const QSize fitting = display->fittingSize(Form1Window::kBanner);
      fits.push_back({design.width(), fitting.width()});
      fits.push_back({design.height(), fitting.height()});
      // The banner is the widest text; a number's characters reach lower, the comma lowest.
      const QString banner = Form1Window::kBanner;
      KeepTheRoomAround(banner, banner + "0123456789,.-+E", display->font(), outlines, fits);
    } else if (const auto* button = qobject_cast<const QPushButton*>(controls[i])) {
      QStyleOptionButton option;
      option.initFrom(button);
      option.rect = QRect(QPoint(), design.size());
      const QRect room =
          button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
      const QSize ink = InkOf(button->text(), button->font());
      fits.push_back({design.width(), ink.width() + design.width() - room.width()});
      fits.push_back({design.height(), ink.height() + design.height() - room.height()});
      KeepTheRoomAround(button->text(), button->text(), button->font(), outlines, fits);
    }
  }
  return fits;
}

// The keys after which the display shows what the user asked for: the result, or the cleared
// value.
bool ShowsWhatWasAskedFor(calc::Key key) {
  return key == calc::Key::kEquals || key == calc::Key::kClearEntry || key == calc::Key::kClearAll;
}

}  // namespace

Form1Window::Form1Window(QWidget* parent)
    // A fixed-size window: on Windows without the resizable frame (WS_THICKFRAME) that Qt gives
    // every other window; no other platform reads the hint.
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("Form1");
  setWindowTitle(kTitle);
  SetUpWindowIcon(*this);
  scale_soon_.setSingleShot(true);
  connect(&scale_soon_, &QTimer::timeout, this, &Form1Window::ScaleToTheFont);
  InstallButtonAccessible();
  BuildControls();
  display_->setText(kBanner);
  // The banner is the one text that must show whole; numbers longer than the display scroll.
  ScaleToTheFont();
  display_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(display_, &QWidget::customContextMenuRequested, this, [this](const QPoint& position) {
    PopUpDisplayMenu(
        *display_, position, CanCopyFromDisplay(*display_), [this] { CopyFromDisplay(*display_); },
        [this] { PasteIntoForm(form_, QClipboard::Clipboard, display_); });
  });
  connect(display_, &DisplayBox::selectionPasteRequested, this, [this](quint64 timestamp) {
    PasteIntoForm(form_, QClipboard::Selection, display_, timestamp);
  });
  display_->setSelectionOffer([this] { return OfferedSelection(*display_); });
  qApp->installEventFilter(this);
}

void Form1Window::BuildControls() {
  std::map<std::string_view, QWidget*> containers{{"", this}};
  std::vector<std::pair<int, QWidget*>> focus_order;
  std::vector<QWidget*> frames_last_first;
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    const ControlRow& row = kControls[i];
    QWidget* parent = containers.at(row.container);
    QWidget* control = nullptr;
    switch (row.kind) {
      case ControlKind::kDisplay:
        display_ = new DisplayBox(parent);
        control = display_;
        break;
      case ControlKind::kFrame:
        control = new QGroupBox(parent);
        containers[row.name] = control;
        frames_last_first.insert(frames_last_first.begin(), control);
        break;
      case ControlKind::kButton: {
        // Named before its caption is set, which is when Qt first looks for its accessible
        // interface, so that the interface finds the button's key by its name.
        auto* button = new QPushButton(parent);
        button->setObjectName(QString::fromUtf8(row.name));
        button->setText(QString::fromUtf8(row.caption));
        const calc::Key key = *row.key;
        connect(button, &QPushButton::clicked, this, [this, key] { Click(key); });
        control = button;
        break;
      }
    }
    controls_[i] = control;
    control->setObjectName(QString::fromUtf8(row.name));
    control->setToolTip(QString::fromUtf8(row.tooltip));
    control->setAccessibleName(QString::fromUtf8(row.accessible_name));
    control->setAccessibleDescription(QString::fromUtf8(row.accessible_description));
    focus_order.emplace_back(row.focus_order, control);
  }
  std::ranges::sort(focus_order, {}, &std::pair<int, QWidget*>::first);
  for (std::size_t i = 1; i < focus_order.size(); ++i) {
    setTabOrder(focus_order[i - 1].second, focus_order[i].second);
  }
  // The display and the frames overlap by a few pixels. Each frame goes below the frames before
  // it and the display on top of all, so no frame edge covers a button or the text.
  for (auto* frame : frames_last_first) {
    frame->raise();
  }
  display_->raise();
  for (std::size_t i = 0; i < kKeyTable.size(); ++i) {
    key_buttons_[i] = static_cast<QAbstractButton*>(controls_[ControlRowOf(kKeyTable[i].button)]);
  }
}

void Form1Window::ScaleToTheFont() {
  // A font set for a class of widgets comes with the style's polish, which would come at show.
  for (QWidget* control : controls_) {
    control->ensurePolished();
  }
  // Measured in the digit keys' font, which the window never sets, at the pixels it paints in:
  // so the choice never feeds on itself, and made again as it stands, it sends no event.
  controls_[ControlRowOf(calc::Key::kDecimalPoint)]->setFont(
      CommaCaptionFont(controls_[ControlRowOf(calc::Key::kDigit0)]->font(), devicePixelRatio()));
  const std::vector<DesignFit> fits = TextFits(controls_);
  const double scale = DesignScale(fits, kClientSize, screen()->availableGeometry().size());
  setFixedSize(Scaled(kClientSize, scale));
  for (std::size_t i = 0; i < kControls.size(); ++i) {
    controls_[i]->setGeometry(Scaled(ToPixels(kControls[i]), scale));
  }
  FollowThePixelRatio();
}

void Form1Window::FollowThePixelRatio() {
  // Qt takes a new Xft/DPI for a new device pixel ratio of the screen and tells the window's
  // screen so, but sizes no native window: the window stays as many of the screen's pixels as
  // before, and its size hints too. Sized again (QWidget's own resize does nothing for the size
  // it has), it is as large as a window started at this ratio; its top-left corner stays where
  // it is on the screen, as when it grows by its font.
  QWindow* native = windowHandle();
  if (native == nullptr || native_ratio_ == 0.0 || native->devicePixelRatio() == native_ratio_) {
    return;
  }
  native_ratio_ = native->devicePixelRatio();
  native->resize(size());
  // Nor does Qt size the window's backing store anew for the ratio where it had no scaling
  // before (from a ratio of 1), so that the window would paint into as many pixels as before;
  // and nothing of the window changed in logical pixels, so nothing is painted anew by itself.
  if (QBackingStore* store = backingStore(); store != nullptr) {
    store->resize(size());
  }
  // The style keeps the buttons' bevels drawn once in the pixmap cache by their size in logical
  // pixels alone: kept, they would show as drawn at the old ratio, stretched.
  QPixmapCache::clear();
  update();
}

void Form1Window::ScaleToTheFontSoon() { scale_soon_.start(0); }

void Form1Window::WatchScreen(QScreen* screen) {
  disconnect(screen_dpi_);
  disconnect(screen_room_);
  if (screen != nullptr) {
    screen_dpi_ = connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                          &Form1Window::ScaleToTheFontSoon);
    screen_room_ =
        connect(screen, &QScreen::availableGeometryChanged, this, &Form1Window::ScaleToTheFontSoon);
  }
}

bool Form1Window::event(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::ApplicationFontChange) {
    ScaleToTheFontSoon();
  }
  return QWidget::event(event);
}

void Form1Window::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The window's native window exists from its first show on.
  if (!watching_screen_) {
    watching_screen_ = true;
    native_ratio_ = windowHandle()->devicePixelRatio();
    connect(windowHandle(), &QWindow::screenChanged, this, [this](QScreen* screen) {
      WatchScreen(screen);
      ScaleToTheFontSoon();
    });
    WatchScreen(screen());
  }
}

void Form1Window::SetDisplayText(const std::string& text) {
  const QString shown = QString::fromStdString(text);
  // Showing the same text again keeps the user's selection in it.
  if (display_->text() != shown) {
    display_->setText(shown);
  }
}

void Form1Window::Click(calc::Key key) {
  message_shown_ = false;
  calc::Click(form_, key);
  // So that a blind user hears the value without asking for it: Orca 43 speaks a value change of
  // the object that has the focus, the display's unless the user moved it to a button. After a
  // message the box's closing gives the window the focus back, and Orca reads the display then:
  // told once more, the value would be heard twice.
  if (ShowsWhatWasAskedFor(key) && !message_shown_) {
    TellNewValue(*display_);
  }
}

void Form1Window::ShowMessage(const std::string& text) {
  message_shown_ = true;
  QMessageBox box(QMessageBox::NoIcon, kTitle, QString::fromStdString(text), QMessageBox::Ok, this);
  BeepAtKeysItIgnores(box);
  box.exec();
}

bool Form1Window::eventFilter(QObject* watched, QEvent* event) {
  // A font set for one class of widgets alone, such as the display's, reaches only those.
  if (event->type() == QEvent::FontChange && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    ScaleToTheFontSoon();
  }
  if (event->type() != QEvent::KeyPress || !watched->isWidgetType() ||
      static_cast<QWidget*>(watched)->window() != this) {
    return QWidget::eventFilter(watched, event);
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  if (ClosesWindow(key)) {
    close();
    return true;
  }
  if (const auto row = KeyRowFor(key)) {
    ClickFromKeyboard(key_buttons_[*row]);
    return true;
  }
  switch (EditKeyFor(key)) {
    case EditKey::kBackspace:
      form_.DeleteLastKey();
      return true;
    case EditKey::kPaste:
      PasteIntoForm(form_, QClipboard::Clipboard, display_, key.timestamp());
      return true;
    case EditKey::kCopy:
      CopyFromDisplay(*display_);
      return true;
    case EditKey::kNone:
      break;
  }
  return QWidget::eventFilter(watched, event);
}

void Form1Window::ClickFromKeyboard(QAbstractButton* button) {
  // One click per key press, however fast they come; the pressed look is only shown after it.
  // Each button has one timer, started again by every press, so that the look ends a moment
  // after the last of several quick presses, as QAbstractButton::animateClick's does.
  auto* release = button->findChild<QTimer*>(kPressedLookTimer, Qt::FindDirectChildrenOnly);
  if (release == nullptr) {
    release = new QTimer(button);
    release->setObjectName(kPressedLookTimer);
    release->setSingleShot(true);
    // A coarse timer may end the look early by a twentieth.
    release->setTimerType(Qt::PreciseTimer);
    release->setInterval(kPressedLookMs);
    connect(release, &QTimer::timeout, button, [button] { button->setDown(false); });
  }
  button->click();
  button->setDown(true);
  release->start();
}

}  // namespace window
