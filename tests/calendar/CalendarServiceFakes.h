#pragma once

#include "core/ICSExporting.h"
#include "core/WorkspaceOpening.h"

#include <QList>
#include <QUrl>

namespace quorbel::testing {

// Records what the calendar service asked the desktop to open.
class RecordingWorkspace final : public WorkspaceOpening {
 public:
  void open(const QUrl& url) override { opened.append(url); }
  QList<QUrl> opened;
};

// An exporter whose every export fails, as a full disk would make it.
class FailingExporter final : public ICSExporting {
 public:
  std::expected<QUrl, ICSExportError> exportDraft(const EventDraft&) const override {
    return std::unexpected(PlatformError{QStringLiteral("Disk full.")});
  }
  QString icsText(const EventDraft&, Instant) const override { return {}; }
};

}  // namespace quorbel::testing
