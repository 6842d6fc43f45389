#pragma once

#include "coordination/ReviewRequest.h"

#include <QString>

#include <optional>

namespace quorbel {

// What the coordinator asks of the interface, which it does not link.
class CoordinatorSurface {
 public:
  virtual ~CoordinatorSurface() = default;
  // A modal alert with a fixed message and its explanation.
  virtual void showAlert(const QString& message, const QString& informative) = 0;
  // The image file the user picks; nothing when the dialog is cancelled.
  virtual std::optional<QString> chooseImageFile() = 0;
  // Says how to turn the desktop's accessibility on, and offers its settings.
  virtual void showAccessibilityPrompt() = 0;
  // Opens a review window.
  virtual void presentReview(const ReviewRequest& request) = 0;
};

}  // namespace quorbel
