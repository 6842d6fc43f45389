/*
 * Turns each user action (selected text, an image file, the clipboard, a drop or a file path) into
 * an extraction source, and refuses empty or unreadable input with an alert at once. Every
 * accepted source goes through extractThenPresent. It counts the request as pending and hands it
 * to the engine with the current instant and the system zone. Back on the GUI thread it opens a
 * review or an alert, then signals that the request has ended.
 */
#include "coordination/ProcessingCoordinator.h"

#include "core/BoundedFileReading.h"
#include "core/TimeZones.h"
#include "input/DropInputLoader.h"
#include "input/ImageLoader.h"

#include <QDateTime>
#include <QMimeData>

namespace quorbel {

namespace {

// Seconds since the epoch, from Qt's milliseconds.
Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

// The reading failure as the alert words it: the size case names the limit, so 256 MiB reads "an
// e-mail may have at most 256 MB", and an unreadable file falls through to the system's reason.
QString readingFailure(const FileReadFailure& failure) {
  switch (failure.failureCase) {
    case FileReadFailure::Case::notRegularFile:
      return QStringLiteral("it is not a regular file");
    case FileReadFailure::Case::tooLarge:
      return QStringLiteral("an e-mail may have at most %1").arg(megabytes(inputFileLimit));
    case FileReadFailure::Case::unreadable:
      break;
  }
  return failure.reason;
}

}  // namespace

ProcessingCoordinator::ProcessingCoordinator(CoordinatorSurface& surface, ExtractionEngine& engine, QObject* parent)
    : QObject(parent), surface(surface), engine(engine) {}

void ProcessingCoordinator::processSelectedText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    surface.showAlert(QStringLiteral("No selected text"),
                      QStringLiteral("Select event text, then choose Send to Quorbel again."));
    return;
  }
  extractThenPresent(TextSource{trimmed});
}

void ProcessingCoordinator::processCapturedSelection(
    const std::expected<QString, SelectedTextCaptureError>& selection) {
  if (selection) return processSelectedText(*selection);
  // Missing permission gets the prompt that can grant it rather than an alert.
  if (selection.error() == SelectedTextCaptureError::accessibilityPermissionRequired) {
    return surface.showAccessibilityPrompt();
  }
  surface.showAlert(QStringLiteral("Could not send selected text"), description(selection.error()));
}

void ProcessingCoordinator::openImageFile() {
  const std::optional<QString> path = surface.chooseImageFile();
  if (!path) return;
  const std::expected<QImage, ImageLoaderError> image = ImageLoader().loadImage(*path);
  if (!image) return surface.showAlert(QStringLiteral("Could not open image"), image.error().description());
  processImage(*image);
}

void ProcessingCoordinator::processClipboardImage(const QMimeData* clipboard) {
  std::optional<QImage> image;
  // A null clipboard and one without a loadable image both end in the same alert.
  if (clipboard) {
    const auto loaded = DropInputLoader::loadPasteboardImage(*clipboard);
    if (loaded) image = *loaded;
  }
  if (!image) {
    surface.showAlert(QStringLiteral("No clipboard image"),
                      QStringLiteral("Copy a screenshot or image, then choose Process Clipboard Image again."));
    return;
  }
  processImage(*image);
}

void ProcessingCoordinator::processDroppedInput(const DroppedInput& input) {
  std::visit(
      [this](const auto& dropped) {
        if constexpr (std::is_same_v<std::decay_t<decltype(dropped)>, DroppedImage>) {
          processImage(dropped.image);
        } else {
          processEmailFile(dropped.path);
        }
      },
      input);
}

void ProcessingCoordinator::openFile(const QString& path) {
  // The path is wrapped as a dropped URL so that the drop loader's e-mail recognition decides;
  // anything it does not take is tried as an image.
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  if (const std::optional<QString> email = DropInputLoader::emailFilePath(data)) return processEmailFile(*email);
  const std::expected<QImage, ImageLoaderError> image = ImageLoader().loadImage(path);
  if (!image) return surface.showAlert(QStringLiteral("Could not open image"), image.error().description());
  processImage(*image);
}

void ProcessingCoordinator::processImage(const QImage& image) { extractThenPresent(ImageSource{image}); }

void ProcessingCoordinator::processEmailFile(const QString& path) {
  // A FIFO would block the interface and a huge file fill memory: the command line's limits hold here too.
  std::expected<QByteArray, FileReadFailure> bytes = readRegularFile(path, inputFileLimit);
  if (!bytes) {
    surface.showAlert(QStringLiteral("Could not read email"),
                      QStringLiteral("Quorbel could not read %1: %2").arg(path, readingFailure(bytes.error())));
    return;
  }
  extractThenPresent(EmailSource{*std::move(bytes), path});
}

void ProcessingCoordinator::extractThenPresent(const ExtractionSource& source) {
  // Counted before the hand-over and uncounted in the continuation, so pendingRequests covers the
  // whole time a request is away.
  ++pending;
  // The request keeps resolveMeetingLinks at its default. The source is captured by value because
  // its picture is built only when the answer arrives, and the continuation runs on this object's
  // thread.
  engine.extract({source, currentInstant(), systemTimeZoneIdentifier()})
      .then(this, [this, source](const ExtractionOutcome& outcome) {
        if (outcome) {
          // The same title also heads a PDF's text, since sourcePicture uses it for document
          // sources too.
          const SourcePicture picture = sourcePicture(source, *outcome, QStringLiteral("Selected Text"));
          surface.presentReview({picture, outcome->document, outcome->draft});
        } else {
          surface.showAlert(QStringLiteral("Could not read the event"), description(outcome.error()));
        }
        --pending;
        emit requestFinished();
      });
}

}  // namespace quorbel
