#pragma once

#include "review/ReviewStyle.h"

namespace quorbel {

class EventReviewViewModel;

// Other readings of the date, one button each; taking one replaces the dates.
class AlternativesPanel : public ReviewCard {
 public:
  explicit AlternativesPanel(EventReviewViewModel& viewModel, QWidget* parent = nullptr);
};

}  // namespace quorbel
