#include "window/display_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <functional>
#include <iterator>

#include "window/display_accessible.h"

namespace window {
namespace {

// The room QLineEdit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
constexpr int kCursorWidth = 1;

QString Shortcut(QKeySequence::StandardKey key) {
  return '\t' + QKeySequence(key).toString(QKeySequence::NativeText);
}

bool IsBlank(QChar c) { return c.isSpace(); }

}  // namespace

DisplayBox::DisplayBox(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::IBeamCursor);
  setAttribute(Qt::WA_InputMethodEnabled, false);
  setBackgroundRole(QPalette::Base);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  InstallDisplayAccessible();
  MeasureFrom(0);
}

void DisplayBox::setText(const QString& text) {
  // Typing changes the end of the entry; the widths up to where the new text parts from the
  // old one stay as measured.
  const auto kept = std::mismatch(text_.cbegin(), text_.cend(), text.cbegin(), text.cend()).first -
                    text_.cbegin();
  const QString replaced = QAccessible::isActive() ? text_.mid(kept) : QString();
  text_ = text;
  MeasureFrom(kept);
  anchor_ = cursor_ = static_cast<int>(text_.size());
  ScrollToCursor();
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, static_cast<int>(kept), replaced, text_.mid(kept));
    QAccessible::updateAccessibility(&event);
  }
}

void DisplayBox::setCursorPosition(int position) { MoveCursor(position, false); }

int DisplayBox::cursorPositionAt(const QPoint& position) const { return PositionAt(position.x()); }

QRect DisplayBox::characterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) {
    return {};
  }
  const QRect room = TextRect();
  const auto at = static_cast<std::size_t>(offset);
  const QRectF character(room.left() + edges_[at] - scroll_, room.top(),
                         edges_[at + 1] - edges_[at], room.height());
  return character.toAlignedRect().intersected(room);
}

QString DisplayBox::selectedText() const {
  return hasSelectedText() ? text_.mid(selectionStart(), selectionLength()) : QString();
}

int DisplayBox::selectionStart() const {
  return hasSelectedText() ? std::min(anchor_, cursor_) : -1;
}

int DisplayBox::selectionLength() const { return std::abs(cursor_ - anchor_); }

void DisplayBox::setSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  anchor_ = std::clamp(start, 0, size);
  MoveCursor(std::clamp(start + length, 0, size), true);
}

void DisplayBox::selectAll() { setSelection(0, static_cast<int>(text_.size())); }

void DisplayBox::deselect() { MoveCursor(cursor_, false); }

void DisplayBox::copy() const {
  if (hasSelectedText()) {
    QApplication::clipboard()->setText(selectedText());
  }
}

QMenu* DisplayBox::createStandardContextMenu() {
  auto* menu = new QMenu(this);
  QAction* copy_action = menu->addAction(
      QCoreApplication::translate("QLineEdit", "&Copy") + Shortcut(QKeySequence::Copy), this,
      &DisplayBox::copy);
  copy_action->setObjectName("edit-copy");
  copy_action->setEnabled(hasSelectedText());
  menu->addSeparator();
  QAction* select_all = menu->addAction(
      QCoreApplication::translate("QLineEdit", "Select All") + Shortcut(QKeySequence::SelectAll),
      this, [this] {
        selectAll();
        OfferSelection();
      });
  select_all->setObjectName("select-all");
  select_all->setEnabled(!text_.isEmpty() && selectionLength() < text_.size());
  return menu;
}

QSize DisplayBox::sizeHint() const {
  const QFontMetrics metrics(font());
  QStyleOptionFrame option;
  InitStyleOption(option);
  const QSize text(metrics.horizontalAdvance(QLatin1Char('x')) * 17 + 2 * kHorizontalMargin,
                   metrics.height() + 2 * kVerticalMargin);
  return style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, this);
}

QSize DisplayBox::minimumSizeHint() const { return sizeHint(); }

void DisplayBox::InitStyleOption(QStyleOptionFrame& option) const {
  option.initFrom(this);
  option.rect = contentsRect();
  option.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, this);
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken | QStyle::State_ReadOnly;
  option.features = QStyleOptionFrame::None;
}

QRect DisplayBox::ContentsRect() const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  return style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
}

QRect DisplayBox::TextRect() const {
  return ContentsRect().adjusted(kHorizontalMargin, kVerticalMargin, -kHorizontalMargin,
                                 -kVerticalMargin);
}

qreal DisplayBox::Advance(QChar c) const {
  if (c.unicode() < std::size(ascii_advances_)) {
    return ascii_advances_[c.unicode()];
  }
  return QFontMetricsF(font()).horizontalAdvance(c);
}

void DisplayBox::MeasureFrom(qsizetype first) {
  if (first == 0) {
    const QFontMetricsF metrics(font());
    for (std::size_t c = 0; c < std::size(ascii_advances_); ++c) {
      ascii_advances_[c] = metrics.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    }
  }
  edges_.resize(static_cast<std::size_t>(first) + 1);
  for (qsizetype i = first; i < text_.size(); ++i) {
    edges_.push_back(edges_.back() + Advance(text_[i]));
  }
}

int DisplayBox::PositionAt(int x) const {
  const qreal at = x - TextRect().left() + scroll_;
  // The boundary nearest to the point: past the middle of a character counts as after it.
  const auto after = std::lower_bound(edges_.begin(), edges_.end(), at);
  if (after == edges_.begin()) {
    return 0;
  }
  if (after == edges_.end()) {
    return static_cast<int>(text_.size());
  }
  const auto before = std::prev(after);
  return static_cast<int>((at - *before < *after - at ? before : after) - edges_.begin());
}

void DisplayBox::MoveCursor(int position, bool keep_anchor) {
  cursor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
  if (!keep_anchor) {
    anchor_ = cursor_;
  }
  ScrollToCursor();
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextCursorEvent moved(this, cursor_);
    QAccessible::updateAccessibility(&moved);
    QAccessibleTextSelectionEvent selected(this, std::min(anchor_, cursor_),
                                           std::max(anchor_, cursor_));
    QAccessible::updateAccessibility(&selected);
  }
}

void DisplayBox::ScrollToCursor() {
  // As QLineEdit does, a pixel stays free after the end for its cursor.
  const qreal room = TextRect().width() - kCursorWidth;
  const qreal width = edges_.back();
  const qreal at = edges_[static_cast<std::size_t>(cursor_)];
  if (width <= room) {
    scroll_ = 0.0;
  } else if (at - scroll_ > room) {
    scroll_ = at - room;
  } else if (at < scroll_) {
    scroll_ = at;
  }
  scroll_ = std::clamp(scroll_, 0.0, std::max(0.0, width - room));
}

void DisplayBox::OfferSelection() const {
  // As in any X11 text field, what is selected becomes the primary selection.
  QClipboard* clipboard = QApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection()) {
    clipboard->setText(selectedText(), QClipboard::Selection);
  }
}

void DisplayBox::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  QStyleOptionFrame option;
  InitStyleOption(option);
  style()->drawPrimitive(QStyle::PE_PanelLineEdit, &option, &painter, this);

  // Like QLineEdit's, the text may reach into the margins, not past the frame. A number reads
  // left to right whatever the layout direction.
  const QRect room = TextRect();
  const QRect contents = ContentsRect();
  painter.setClipRect(contents);
  painter.setLayoutDirection(Qt::LeftToRight);
  const QFontMetricsF metrics(font());
  const qreal line_top = room.top() + std::floor((room.height() - metrics.height() + 1) / 2);
  const qreal baseline = line_top + metrics.ascent();
  // Only the characters in view, with one more on either side for a character cut at the edge.
  const auto first_visible = static_cast<std::size_t>(std::max<qsizetype>(
      std::upper_bound(edges_.begin(), edges_.end(), scroll_) - edges_.begin() - 2, 0));
  const auto end_visible =
      std::min(static_cast<std::size_t>(
                   std::lower_bound(edges_.begin(), edges_.end(), scroll_ + contents.width()) -
                   edges_.begin() + 1),
               static_cast<std::size_t>(text_.size()));
  if (end_visible <= first_visible) {
    return;
  }
  const QString shown = text_.mid(static_cast<qsizetype>(first_visible),
                                  static_cast<qsizetype>(end_visible - first_visible));
  const QPointF origin(room.left() + edges_[first_visible] - scroll_, baseline);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(origin, shown);
  if (hasSelectedText()) {
    const auto start = static_cast<std::size_t>(selectionStart());
    const auto end = start + static_cast<std::size_t>(selectionLength());
    const QRectF selected(room.left() + edges_[start] - scroll_, line_top,
                          edges_[end] - edges_[start], metrics.height());
    painter.fillRect(selected, palette().color(QPalette::Highlight));
    painter.setClipRect(selected.intersected(QRectF(contents)));
    painter.setPen(palette().color(QPalette::HighlightedText));
    painter.drawText(origin, shown);
  }
}

void DisplayBox::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  MoveCursor(PositionAt(event->position().toPoint().x()),
             (event->modifiers() & Qt::ShiftModifier) != 0);
}

void DisplayBox::mouseMoveEvent(QMouseEvent* event) {
  if ((event->buttons() & Qt::LeftButton) != 0) {
    MoveCursor(PositionAt(event->position().toPoint().x()), true);
  }
}

void DisplayBox::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    OfferSelection();
  } else {
    event->ignore();
  }
}

void DisplayBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // The word under the pointer: the number without the blanks that shape the display.
  const int at = PositionAt(event->position().toPoint().x());
  int start = at;
  int end = at;
  while (start > 0 && !IsBlank(text_[start - 1])) {
    --start;
  }
  while (end < text_.size() && !IsBlank(text_[end])) {
    ++end;
  }
  setSelection(start, end - start);
  OfferSelection();
}

int DisplayBox::WordBoundary(int from, int step) const {
  const auto size = static_cast<int>(text_.size());
  // Whether the character a move from `at` passes next is a blank (or not).
  const auto passes = [&](int at, bool blank) {
    const int next = step < 0 ? at - 1 : at;
    return next >= 0 && next < size && IsBlank(text_[next]) == blank;
  };
  int at = from;
  while (passes(at, true)) {
    at += step;
  }
  while (passes(at, false)) {
    at += step;
  }
  return at;
}

void DisplayBox::keyPressEvent(QKeyEvent* event) {
  const int end = static_cast<int>(text_.size());
  // matches() knows the platform's keys, Ctrl+Home and the keypad's included.
  const struct {
    QKeySequence::StandardKey move, select;
    std::function<int()> to;
  } moves[] = {
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       [this] { return cursor_ - 1; }},
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, [this] { return cursor_ + 1; }},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       [this] { return WordBoundary(cursor_, -1); }},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
       [this] { return WordBoundary(cursor_, 1); }},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, [] { return 0; }},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, [end] { return end; }},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, [] { return 0; }},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, [end] { return end; }},
  };
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    OfferSelection();
    return;
  }
  if (event->matches(QKeySequence::Copy)) {
    copy();
    return;
  }
  for (const auto& move : moves) {
    if (event->matches(move.select)) {
      MoveCursor(move.to(), true);
      OfferSelection();
      return;
    }
    if (event->matches(move.move)) {
      // A plain step left or right from a selection lands on its edge, as in any text field.
      const bool step = move.move == QKeySequence::MoveToPreviousChar ||
                        move.move == QKeySequence::MoveToNextChar;
      int to = move.to();
      if (step && hasSelectedText()) {
        to = move.move == QKeySequence::MoveToPreviousChar ? selectionStart()
                                                           : selectionStart() + selectionLength();
      }
      MoveCursor(to, false);
      return;
    }
  }
  event->ignore();
}

void DisplayBox::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  // Reached by the keyboard, the display offers its whole text for copying, as QLineEdit does.
  const auto reason = event->reason();
  if ((reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
       reason == Qt::ShortcutFocusReason) &&
      !hasSelectedText()) {
    selectAll();
  }
  update();
}

void DisplayBox::focusOutEvent(QFocusEvent* event) {
  // Unlike QLineEdit's, the selection stays when the focus moves on.
  QWidget::focusOutEvent(event);
  update();
}

void DisplayBox::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ScrollToCursor();
}

void DisplayBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureFrom(0);
    ScrollToCursor();
    update();
  }
}

}  // namespace window
