#pragma once

#include <QLabel>

namespace quorbel {

// A one-line label that ends its text with "…" when the text is wider than
// the label, instead of cutting it off mid-letter. The whole text stays the
// label's text, tooltip and accessible name.
class ElidedLabel final : public QLabel {
  Q_OBJECT

 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

  // The text as painted at the label's current width.
  QString shownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorbel
