#pragma once

#include "core/EventDraft.h"
#include "review/TimeZoneChoices.h"

#include <QList>
#include <QWidget>

class QVBoxLayout;

namespace quorbel {

// How the event's time reads in the system zone and in the event's (or a
// reference) zone: two rows on a faint rounded plate, hidden when there is
// nothing to show.
class TimeZonePreview : public QWidget {
 public:
  explicit TimeZonePreview(QWidget* parent = nullptr);
  void showDraft(const EventDraft& draft);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QVBoxLayout* rows_;
  QList<TimeZonePreviewRow> shownRows_;
};

}  // namespace quorbel
