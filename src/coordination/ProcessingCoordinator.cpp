#include "coordination/ProcessingCoordinator.h"

#include "coordination/EmailExtraction.h"
#include "coordination/ExtractionServices.h"
#include "coordination/ImageExtraction.h"
#include "input/DropInputLoader.h"
#include "input/ImageLoader.h"

#include <QDateTime>
#include <QFile>
#include <QMimeData>
#include <QtConcurrent>

namespace quorbel {

namespace {

Instant currentInstant() { return static_cast<Instant>(QDateTime::currentMSecsSinceEpoch()) / 1000; }

}  // namespace

ProcessingCoordinator::ProcessingCoordinator(CoordinatorSurface& surface, TextRecognizing& recognizer, QObject* parent)
    : QObject(parent), surface(surface), recognizer(recognizer) {
  extractionThread.setMaxThreadCount(1);
  // The script contexts live on this thread: it must outlive every request.
  extractionThread.setExpiryTimeout(-1);
}

ProcessingCoordinator::~ProcessingCoordinator() { extractionThread.waitForDone(); }

void ProcessingCoordinator::processSelectedText(const QString& text) {
  const QString trimmed = text.trimmed();
  if (trimmed.isEmpty()) {
    surface.showAlert(QStringLiteral("No selected text"),
                      QStringLiteral("Select event text, then choose Send to Quorbel again."));
    return;
  }
  extractThenPresent([trimmed](const ExtractionContext& context) {
    Extraction extraction = extractFromText(trimmed, context);
    return ReviewRequest{TextPreview{QStringLiteral("Selected Text"), trimmed}, std::move(extraction.document),
                         std::move(extraction.draft)};
  });
}

void ProcessingCoordinator::processCapturedSelection(
    const std::expected<QString, SelectedTextCaptureError>& selection) {
  if (selection) return processSelectedText(*selection);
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
  QMimeData data;
  data.setUrls({QUrl::fromLocalFile(path)});
  if (const std::optional<QString> email = DropInputLoader::emailFilePath(data)) return processEmailFile(*email);
  const std::expected<QImage, ImageLoaderError> image = ImageLoader().loadImage(path);
  if (!image) return surface.showAlert(QStringLiteral("Could not open image"), image.error().description());
  processImage(*image);
}

void ProcessingCoordinator::processImage(const QImage& image) {
  ++pending;
  recognizer.recognizeText(image).then(this, [this, image](const OCRResult& recognition) {
    --pending;
    extractThenPresent([image, recognition](const ExtractionContext& context) {
      Extraction extraction = extractFromRecognition(recognition, context);
      return ReviewRequest{image, std::move(extraction.document), std::move(extraction.draft)};
    });
  });
}

void ProcessingCoordinator::processEmailFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    surface.showAlert(QStringLiteral("Could not read email"),
                      QStringLiteral("Quorbel could not read %1: %2").arg(file.fileName(), file.errorString()));
    return;
  }
  const QByteArray bytes = file.readAll();
  TextRecognizing& recognizer = this->recognizer;
  extractThenPresent([bytes, path, &recognizer](const ExtractionContext& context) {
    const EmailMessage message = parseEmailFile(bytes, path);
    Extraction extraction = extractFromEmail(message, recognizer, context);
    EmailPreview preview{message.cleanedSubject(), message.from, message.sentDate, message.bodyText};
    return ReviewRequest{std::move(preview), std::move(extraction.document), std::move(extraction.draft)};
  });
}

void ProcessingCoordinator::extractThenPresent(std::function<ReviewRequest(const ExtractionContext&)> extraction) {
  ++pending;
  QtConcurrent::run(&extractionThread, [extraction = std::move(extraction)] {
    EventDraftMerger merger = makeEventDraftMerger();
    const ExtractionContext context{merger, currentInstant(), &sharedEventURLResolutionService()};
    return extraction(context);
  }).then(this, [this](const ReviewRequest& request) {
    surface.presentReview(request);
    finish();
  });
}

void ProcessingCoordinator::finish() {
  --pending;
  emit requestFinished();
}

}  // namespace quorbel
