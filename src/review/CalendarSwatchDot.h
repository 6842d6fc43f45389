#pragma once

#include "core/CalendarSwatch.h"

#include <QWidget>

#include <optional>

namespace quorbel {

// A 10-point circle in a calendar's colour, or the accent colour without one.
class CalendarSwatchDot : public QWidget {
 public:
  explicit CalendarSwatchDot(QWidget* parent = nullptr);
  void setSwatch(std::optional<CalendarSwatch> swatch);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  std::optional<CalendarSwatch> swatch_;
};

}  // namespace quorbel
