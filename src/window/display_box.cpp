#include "window/display_box.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>

#include "window/display_accessible.h"

namespace window {
namespace {

// The room QLineEdit leaves between its frame and its text.
constexpr int kHorizontalMargin = 2;
constexpr int kVerticalMargin = 1;
constexpr int kCursorWidth = 1;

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
  CheckInvariants();
}

void DisplayBox::setText(const QString& text) {
  // Typing changes the end of the entry; the widths up to where the new text parts from the
  // old one stay as measured.
  const qsizetype kept =
      std::mismatch(text_.cbegin(), text_.cend(), text.cbegin(), text.cend()).first -
      text_.cbegin();
  const bool had_selection = hasSelectedText();
  const QString replaced = QAccessible::isActive() ? text_.mid(kept) : QString();
  text_ = text;
  MeasureFrom(kept);
  anchor_ = cursor_ = text_.size();
  ScrollToCursor();
  update();
  if (QAccessible::isActive()) {
    QAccessibleTextUpdateEvent event(this, static_cast<int>(kept), replaced, text_.mid(kept));
    QAccessible::updateAccessibility(&event);
    if (had_selection) {
      TellCursorAndSelection();
    }
  }
  CheckInvariants();
}

void DisplayBox::setCursorPosition(int position) { MoveCursor(position, false); }

int DisplayBox::cursorPositionAt(const QPoint& position) const {
  return static_cast<int>(PositionAt(position.x()));
}

QRect DisplayBox::characterRect(int offset) const {
  if (offset < 0 || offset >= text_.size()) {
    return {};
  }
  const QRect room = TextRect();
  const QRectF character(room.left() + edges_[offset] - scroll_, room.top(),
                         edges_[offset + 1] - edges_[offset], room.height());
  return character.toAlignedRect().intersected(room);
}

QString DisplayBox::selectedText() const {
  return hasSelectedText() ? text_.mid(selectionStart(), selectionLength()) : QString();
}

int DisplayBox::selectionStart() const {
  return hasSelectedText() ? static_cast<int>(std::min(anchor_, cursor_)) : -1;
}

int DisplayBox::selectionLength() const { return static_cast<int>(std::abs(cursor_ - anchor_)); }

void DisplayBox::setSelection(int start, int length) {
  anchor_ = std::clamp<qsizetype>(start, 0, text_.size());
  MoveCursor(qsizetype{start} + length, true);
}

void DisplayBox::selectAll() { setSelection(0, static_cast<int>(text_.size())); }

void DisplayBox::deselect() { MoveCursor(cursor_, false); }

void DisplayBox::offerSelection() const {
  // As in any X11 text field, what is selected becomes the primary selection.
  QClipboard* clipboard = QApplication::clipboard();
  if (hasSelectedText() && clipboard->supportsSelection()) {
    clipboard->setText(offer_ ? offer_() : selectedText(), QClipboard::Selection);
  }
}

QSize DisplayBox::fittingSize(const QString& text) const {
  QStyleOptionFrame option;
  InitStyleOption(option);
  const int frame_width = option.rect.width() - ContentsRect().width();
  qreal text_width = 0.0;
  for (const QChar c : text) {
    text_width += Advance(c);
  }
  // Unscrolled as long as the width rounded to a whole pixel fits, as ScrollToCursor has it.
  const int width =
      static_cast<int>(std::round(text_width)) + kCursorWidth + 2 * kHorizontalMargin + frame_width;
  const QFontMetricsF metrics(font());
  const QRectF ink = metrics.tightBoundingRect(text + "0123456789.-+E");
  // Any style gives room at this height: the frame, the margins and twice the line and the ink
  // besides. A style whose contents do not grow with the box would otherwise keep this looking.
  const int frame_height = option.rect.height() - ContentsRect().height();
  const int limit = frame_height + 2 * kVerticalMargin + 2 +
                    2 * static_cast<int>(std::ceil(metrics.height() + ink.height()));
  for (int height = 1; height < limit; ++height) {
    option.rect.setHeight(height);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const qreal baseline = LineTop(contents) + metrics.ascent();
    // A row to spare inside the frame above and below, as on a QLineEdit at its size hint.
    if (baseline + ink.top() >= contents.top() + 1 &&
        baseline + ink.bottom() <= contents.bottom()) {
      return {width, height};
    }
  }
  return {width, limit};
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

qreal DisplayBox::LineTop(const QRect& contents) const {
  // QLineEdit centres the line by the font's whole-pixel height, its ascent and descent each
  // rounded: where they are fractions, as with Windows' font metrics, that is a pixel more than
  // the exact height. (It takes the text's ink height where that is taller; no glyph of the
  // display's texts reaches beyond the font's ascent or descent.) It centres it in the whole
  // room inside the frame, its vertical margins left out: a line as high as that room, as Noto
  // Sans's at the design's size, starts at its top.
  const int top = contents.top() + (contents.height() - QFontMetrics(font()).height() + 1) / 2;
  return top;
}

qreal DisplayBox::Advance(QChar c) const {
  const auto tabled = static_cast<std::size_t>(c.unicode() - kFirstTabled);
  if (tabled < std::size(ascii_advances_)) {
    return ascii_advances_[tabled];
  }
  return QFontMetricsF(font()).horizontalAdvance(c);
}

void DisplayBox::MeasureFrom(qsizetype first) {
  if (first == 0) {
    const QFontMetricsF metrics(font());
    for (std::size_t c = 0; c < std::size(ascii_advances_); ++c) {
      ascii_advances_[c] =
          metrics.horizontalAdvance(QChar(static_cast<char16_t>(kFirstTabled + c)));
    }
  }
  edges_.resize(first + 1);
  for (qsizetype i = first; i < text_.size(); ++i) {
    edges_.push_back(edges_.back() + Advance(text_[i]));
  }
}

qsizetype DisplayBox::PositionAt(int x) const {
  const qreal at = x - TextRect().left() + scroll_;
  // The boundary nearest to the point: past the middle of a character counts as after it.
  const auto after = std::lower_bound(edges_.cbegin(), edges_.cend(), at);
  if (after == edges_.cbegin()) {
    return 0;
  }
  if (after == edges_.cend()) {
    return text_.size();
  }
  const auto before = std::prev(after);
  return (at - *before < *after - at ? before : after) - edges_.cbegin();
}

void DisplayBox::MoveCursor(qsizetype position, bool keep_anchor) {
  cursor_ = std::clamp<qsizetype>(position, 0, text_.size());
  if (!keep_anchor) {
    anchor_ = cursor_;
  }
  ScrollToCursor();
  update();
  if (QAccessible::isActive()) {
    TellCursorAndSelection();
  }
  CheckInvariants();
}

void DisplayBox::TellCursorAndSelection() {
  QAccessibleTextCursorEvent moved(this, static_cast<int>(cursor_));
  QAccessible::updateAccessibility(&moved);
  QAccessibleTextSelectionEvent selected(this, static_cast<int>(std::min(anchor_, cursor_)),
                                         static_cast<int>(std::max(anchor_, cursor_)));
  QAccessible::updateAccessibility(&selected);
}

qreal DisplayBox::ScrollLimit() const {
  // As QLineEdit does, a pixel stays free after the end for its cursor.
  const qreal room = TextRect().width() - kCursorWidth;
  return std::max(0.0, std::round(edges_.back()) - room);
}

void DisplayBox::ScrollToCursor() {
  // QLineEdit scrolls by whole pixels, to where its cursor stands rounded to one: so the glyphs
  // meet the pixel grid as a line edit's do, whatever the fractions of the font's advances.
  const qreal room = TextRect().width() - kCursorWidth;
  const qreal at = std::round(edges_[cursor_]);
  if (std::round(edges_.back()) <= room) {
    scroll_ = 0.0;
  } else if (at - scroll_ > room) {
    scroll_ = at - room;
  } else if (at < scroll_) {
    scroll_ = at;
  }
  scroll_ = std::clamp(scroll_, 0.0, ScrollLimit());
}

void DisplayBox::CheckInvariants() const {
#if !defined(QT_NO_DEBUG) || defined(QT_FORCE_ASSERTS)
  Q_ASSERT(edges_.size() == text_.size() + 1);
  Q_ASSERT(edges_.front() == 0.0);
  Q_ASSERT(std::is_sorted(edges_.cbegin(), edges_.cend()));
  // Two of the measured advances stand for all of them: measuring all after every key would
  // make the checked build too slow for the long-entry and soak tests.
  const QFontMetricsF metrics(font());
  Q_ASSERT(Advance(QLatin1Char('0')) == metrics.horizontalAdvance(QLatin1Char('0')));
  Q_ASSERT(Advance(QLatin1Char(' ')) == metrics.horizontalAdvance(QLatin1Char(' ')));
  Q_ASSERT(cursor_ >= 0 && cursor_ <= text_.size());
  Q_ASSERT(anchor_ >= 0 && anchor_ <= text_.size());
  Q_ASSERT(scroll_ >= 0.0 && scroll_ <= ScrollLimit() && scroll_ == std::round(scroll_));
#endif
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
  const qreal line_top = LineTop(contents);
  const qreal baseline = line_top + metrics.ascent();
  // Only the characters in view, with one more on either side for a character cut at the edge.
  const qsizetype first_visible = std::max<qsizetype>(
      std::upper_bound(edges_.cbegin(), edges_.cend(), scroll_) - edges_.cbegin() - 2, 0);
  const qsizetype end_visible = std::min<qsizetype>(
      std::lower_bound(edges_.cbegin(), edges_.cend(), scroll_ + contents.width()) -
          edges_.cbegin() + 1,
      text_.size());
  if (end_visible <= first_visible) {
    return;
  }
  const QString shown = text_.mid(first_visible, end_visible - first_visible);
  const QPointF origin(room.left() + edges_[first_visible] - scroll_, baseline);
  painter.setPen(palette().color(QPalette::Text));
  painter.drawText(origin, shown);
  if (hasSelectedText()) {
    const qsizetype start = std::min(anchor_, cursor_);
    const qsizetype end = std::max(anchor_, cursor_);
    // As QLineEdit's, the highlight covers every pixel a selected character touches.
    const QRect selected = QRectF(room.left() + edges_[start] - scroll_, line_top,
                                  edges_[end] - edges_[start], metrics.height())
                               .toAlignedRect();
    painter.fillRect(selected, palette().color(QPalette::Highlight));
    painter.setClipRect(selected.intersected(contents));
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
    offerSelection();
  } else if (event->button() == Qt::MiddleButton &&
             QApplication::clipboard()->supportsSelection()) {
    emit selectionPasteRequested(event->timestamp());
  } else {
    event->ignore();
  }
}

void DisplayBox::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) {
    event->ignore();
    return;
  }
  // The whole value, wherever the click lands: its sign and a leading "0 " belong to it, only
  // the blank that stands for no sign does not.
  anchor_ = !text_.isEmpty() && IsBlank(text_.front()) ? 1 : 0;
  MoveCursor(text_.size(), true);
  offerSelection();
}

qsizetype DisplayBox::WordBoundary(qsizetype from, qsizetype step) const {
  // Whether the character a move from `at` passes next is a blank (or not).
  const auto passes = [&](qsizetype at, bool blank) {
    const qsizetype next = step < 0 ? at - 1 : at;
    return next >= 0 && next < text_.size() && IsBlank(text_[next]) == blank;
  };
  qsizetype at = from;
  while (passes(at, true)) {
    at += step;
  }
  while (passes(at, false)) {
    at += step;
  }
  return at;
}

void DisplayBox::keyPressEvent(QKeyEvent* event) {
  const qsizetype end = text_.size();
  // matches() knows the platform's keys, Ctrl+Home and the keypad's included.
  const struct {
    QKeySequence::StandardKey move, select;
    std::function<qsizetype()> to;
  } moves[] = {
      {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar,
       [this] { return cursor_ - 1; }},
      {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, [this] { return cursor_ + 1; }},
      {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord,
       [this] { return WordBoundary(cursor_, -1); }},
      {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord,
       [this] { return WordBoundary(cursor_, 1); }},
      {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine,
       [] { return qsizetype{0}; }},
      {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, [end] { return end; }},
      {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument,
       [] { return qsizetype{0}; }},
      {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, [end] { return end; }},
  };
  // Copying is the window's: it copies the shown value when nothing is selected.
  if (event->matches(QKeySequence::SelectAll)) {
    selectAll();
    offerSelection();
    return;
  }
  for (const auto& move : moves) {
    if (event->matches(move.select)) {
      MoveCursor(move.to(), true);
      offerSelection();
      return;
    }
    if (event->matches(move.move)) {
      // A plain step left or right from a selection lands on its edge, as in any text field.
      qsizetype to = move.to();
      if (hasSelectedText() && move.move == QKeySequence::MoveToPreviousChar) {
        to = std::min(anchor_, cursor_);
      } else if (hasSelectedText() && move.move == QKeySequence::MoveToNextChar) {
        to = std::max(anchor_, cursor_);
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
  CheckInvariants();
}

void DisplayBox::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
    MeasureFrom(0);
    ScrollToCursor();
    update();
    CheckInvariants();
  }
}

}  // namespace window
