#pragma once

#include "review/ReviewStyle.h"

class QLabel;
class QPlainTextEdit;
class QToolButton;

namespace quorbel {

class EventReviewViewModel;

// The source the draft came from: its picture, how well it was read, and the
// recognised text behind a disclosure.
class SourcePreviewCard : public ReviewCard {
 public:
  explicit SourcePreviewCard(const EventReviewViewModel& viewModel, QWidget* parent = nullptr);

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void fitImage();

  QImage image_;
  QLabel* picture_;
  QToolButton* disclosure_;
  QPlainTextEdit* sourceText_;
};

}  // namespace quorbel
