#pragma once

#include "coordination/CoordinatorSurface.h"
#include "coordination/ExtractionEngine.h"
#include "input/DroppedInput.h"
#include "input/SelectedTextCaptureError.h"

#include <QFuture>
#include <QImage>
#include <QObject>
#include <QString>

#include <expected>
#include <optional>

class QMimeData;

namespace quorbel {

// Receives every request of the application, obtains its source, has the
// extraction engine read it off the GUI thread, in the system's zone, and
// opens a review window for each, reporting failures in alerts. Several
// requests may be under way at once; each ends in its own window.
class ProcessingCoordinator : public QObject {
  Q_OBJECT

 public:
  ProcessingCoordinator(CoordinatorSurface& surface, ExtractionEngine& engine, QObject* parent = nullptr);

  // Selected text handed over by another program; blank text is refused
  // with an alert.
  void processSelectedText(const QString& text);
  // The selection captured in the focused program, or why there is none.
  void processCapturedSelection(const std::expected<QString, SelectedTextCaptureError>& selection);
  void openImageFile();
  // The image on the clipboard, including an image file copied in a file manager.
  void processClipboardImage(const QMimeData* clipboard);
  void processDroppedInput(const DroppedInput& input);
  // A file handed over on the command line or the bus: an e-mail message,
  // told by its name or content, or an image.
  void openFile(const QString& path);

  // Requests whose review window has not opened yet.
  int pendingRequests() const { return pending; }

 signals:
  // Emitted after each request has ended, in a window or an alert.
  void requestFinished();

 private:
  void processImage(const QImage& image);
  void processEmailFile(const QString& path);
  // Has the engine extract from the source, then opens the review window with
  // the source's picture, back on the GUI thread.
  void extractThenPresent(const ExtractionSource& source);

  CoordinatorSurface& surface;
  ExtractionEngine& engine;
  int pending = 0;
};

}  // namespace quorbel
