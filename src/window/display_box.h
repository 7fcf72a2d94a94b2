#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <QtGlobal>
#include <functional>
#include <utility>

class QStyleOptionFrame;

namespace window {

// The one-line display: read-only, but its text can be selected (by mouse or keyboard) and
// copied, and the selection stays when the focus moves to a button. It holds and shows the whole
// text it is given, however long a run of typed zeros makes it: it lays out only the characters
// in view, so a key on an entry of 100,000 characters costs about what a key on a short one does.
// Its functions are named as QLineEdit's are.
//
// Widths: a run of characters is as wide as the sum of their single advances, as measured for
// the font the display has now. That leaves out kerning and ligatures: exact for every character
// a number text holds (digits, " ", ".", "-", "+", "E"), about half a pixel off in places in the
// banner's words.
//
// Invariants, checked after every change in debug builds:
// - edges_.size() == text_.size() + 1, edges_[0] == 0, and edges_ never decreases;
// - ascii_advances_ are those of font() for " " to "~";
// - 0 <= cursor_, anchor_ <= text_.size();
// - 0 <= scroll_ <= max(0, width of the text rounded to a whole pixel - room for it), and scroll_
//   is a whole number of pixels.
// Inside, every index is a qsizetype, as QString's; the functions take and give int, as
// QLineEdit's and the accessibility interface's do.
class DisplayBox : public QWidget {
  Q_OBJECT

 public:
  explicit DisplayBox(QWidget* parent);

  [[nodiscard]] QString text() const { return text_; }
  // Replaces the text, drops the selection and puts the cursor at the end, in view.
  void setText(const QString& text);
  [[nodiscard]] int cursorPosition() const { return static_cast<int>(cursor_); }
  [[nodiscard]] int cursorPositionAt(const QPoint& position) const;
  // Where the character at `offset` stands in the widget, as far as it is in view.
  [[nodiscard]] QRect characterRect(int offset) const;
  void setCursorPosition(int position);
  [[nodiscard]] bool hasSelectedText() const { return anchor_ != cursor_; }
  [[nodiscard]] QString selectedText() const;
  [[nodiscard]] int selectionStart() const;  // -1 without a selection
  [[nodiscard]] int selectionLength() const;
  void setSelection(int start, int length);
  void selectAll();
  void deselect();
  // Offers the selection, if any, as the primary selection, as a selection the user makes is:
  // what `offer` makes of it, by default the selected text as it stands.
  void offerSelection() const;
  void setSelectionOffer(std::function<QString()> offer) { offer_ = std::move(offer); }

  // The least size at which the display shows its text whole and unscrolled, and neither its
  // text nor any character of a number cut at the top or bottom, in its current font; under a
  // style whose contents never leave that room, a height with room to spare for any sane one.
  [[nodiscard]] QSize fittingSize() const { return fittingSize(text_); }
  // The same for another text than the one it shows.
  [[nodiscard]] QSize fittingSize(const QString& text) const;

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

 signals:
  // A middle click asks to paste the primary selection, where there is one; `timestamp` is the
  // click's.
  void selectionPasteRequested(quint64 timestamp);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void InitStyleOption(QStyleOptionFrame& option) const;
  [[nodiscard]] QRect ContentsRect() const;  // inside the frame
  [[nodiscard]] QRect TextRect() const;      // where the text starts, with QLineEdit's margins
  // Where the text line's top goes in `contents`, centred as QLineEdit centres it.
  [[nodiscard]] qreal LineTop(const QRect& contents) const;
  // Where a word move from `from` in direction `step` (-1 or 1) ends.
  [[nodiscard]] qsizetype WordBoundary(qsizetype from, qsizetype step) const;
  // Widths of the text up to each character boundary, kept for the part that did not change.
  void MeasureFrom(qsizetype first);
  [[nodiscard]] qreal Advance(QChar c) const;
  [[nodiscard]] qsizetype PositionAt(int x) const;
  void MoveCursor(qsizetype position, bool keep_anchor);
  void ScrollToCursor();
  [[nodiscard]] qreal ScrollLimit() const;
  // Tells screen readers where the cursor and the selection are now.
  void TellCursorAndSelection();
  void CheckInvariants() const;

  QString text_;
  QList<qreal> edges_{0.0};  // edges_[i]: width of the first i characters
  // Only the printable ASCII characters are measured ahead: the control characters are in no
  // font, and looking each of them up in the fallback fonts would cost the start 2 ms.
  static constexpr char16_t kFirstTabled = 0x20;
  qreal ascii_advances_[0x7f - kFirstTabled] = {};  // [c - kFirstTabled]: the advance of c
  qsizetype cursor_ = 0;
  qsizetype anchor_ = 0;
  qreal scroll_ = 0.0;  // how far the text is moved to the left to keep the cursor in view
  std::function<QString()> offer_;  // what the selection offers; empty: the selected text
};

}  // namespace window
