#pragma once

#include <QString>
#include <QWidget>
#include <vector>

class QMenu;
class QStyleOptionFrame;

namespace window {

// The one-line display: read-only, but its text can be selected (by mouse or keyboard) and
// copied, and the selection stays when the focus moves to a button. It holds and shows the whole
// text it is given, however long a run of typed zeros makes it: it lays out only the characters
// in view, so a key on an entry of 100,000 characters costs about what a key on a short one does.
// Its functions are named as QLineEdit's are.
class DisplayBox : public QWidget {
  Q_OBJECT

 public:
  explicit DisplayBox(QWidget* parent);

  [[nodiscard]] QString text() const { return text_; }
  // Replaces the text, drops the selection and puts the cursor at the end, in view.
  void setText(const QString& text);
  [[nodiscard]] QString displayText() const { return text_; }
  [[nodiscard]] bool isReadOnly() const { return true; }

  [[nodiscard]] int cursorPosition() const { return cursor_; }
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
  // Copies the selection, if any, to the clipboard.
  void copy() const;

  // Qt's entries for a read-only text, "Copy" (object name "edit-copy") and "Select All", in
  // Qt's own words and translations.
  QMenu* createStandardContextMenu();

  [[nodiscard]] QSize sizeHint() const override;
  [[nodiscard]] QSize minimumSizeHint() const override;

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
  // Where a word move from `from` in direction `step` (-1 or 1) ends.
  [[nodiscard]] int WordBoundary(int from, int step) const;
  // Widths of the text up to each character boundary, kept for the part that did not change.
  void MeasureFrom(qsizetype first);
  [[nodiscard]] qreal Advance(QChar c) const;
  [[nodiscard]] int PositionAt(int x) const;
  void MoveCursor(int position, bool keep_anchor);
  void ScrollToCursor();
  void OfferSelection() const;

  QString text_;
  std::vector<qreal> edges_{0.0};  // edges_[i]: width of the first i characters
  qreal ascii_advances_[128] = {};
  int cursor_ = 0;
  int anchor_ = 0;
  qreal scroll_ = 0.0;  // how far the text is moved to the left to keep the cursor in view
};

}  // namespace window
