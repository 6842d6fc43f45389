#pragma once

#include "core/EventDraft.h"
#include "core/Instant.h"
#include "core/PlatformError.h"

#include <QString>
#include <QUrl>

#include <expected>
#include <variant>

namespace quorbel {

enum class ICSError { missingStartDate };

QString description(ICSError error);

// Why an export failed: the draft could not be written, or the file system refused.
using ICSExportError = std::variant<ICSError, PlatformError>;

// Writes a draft as an iCalendar file.
class ICSExporting {
 public:
  virtual ~ICSExporting() = default;

  // Writes the draft into a new file and gives its file URL.
  virtual std::expected<QUrl, ICSExportError> exportDraft(const EventDraft& draft) const = 0;

  // The complete file text for a draft whose start the caller has checked.
  virtual QString icsText(const EventDraft& draft, Instant start) const = 0;
};

}  // namespace quorbel
