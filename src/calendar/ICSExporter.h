#pragma once

#include "core/ICSExporting.h"

namespace quorbel {

// A new event UID: an upper-case UUID at our fixed local domain.
QString newEventUid();

// Writes drafts as iCalendar files into the folder "Quorbel" of the user's
// private temporary folder. Timed events are written in UTC; all-day events
// span the day of their start in the draft's time zone.
class ICSExporter final : public ICSExporting {
 public:
  std::expected<QUrl, ICSExportError> exportDraft(const EventDraft& draft) const override;
  QString icsText(const EventDraft& draft, Instant start) const override;
};

}  // namespace quorbel
