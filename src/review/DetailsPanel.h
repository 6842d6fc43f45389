#pragma once

#include "review/ReviewStyle.h"

class QLineEdit;
class QPlainTextEdit;

namespace quorbel {

class EventReviewViewModel;

// The link and the free notes.
class DetailsPanel : public ReviewCard {
 public:
  explicit DetailsPanel(EventReviewViewModel& viewModel, QWidget* parent = nullptr);
  // A field the user is typing in keeps its text.
  void refresh();

 private:
  EventReviewViewModel& viewModel_;
  QLineEdit* urlField_;
  QPlainTextEdit* notesEditor_;
};

}  // namespace quorbel
