#include "input/OCRService.h"

#include "core/BackgroundThreads.h"
#include "core/OrderedDocument.h"
#include "input/EnginePool.h"
#include "input/ScreenshotReader.h"

#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

namespace quorbel {

namespace {

QThreadPool& recognitionPool() {
  // A pool of its own: recognitions neither wait behind nor block other work on
  // the global pool. Never destroyed, like the engines its threads use.
  static auto* pool = [] {
    auto* created = new QThreadPool;
    created->setMaxThreadCount(QThread::idealThreadCount());
    return created;
  }();
  return *pool;
}

OCRResult recognizeTextNow(const QImage& image) {
  std::expected<EngineLease, OCRError> lease = leaseEngine();
  if (!lease) return std::unexpected(lease.error());
  const std::expected<QList<OCRTextCandidate>, OCRError> candidates = readScreenshot(lease->engine(), image);
  if (!candidates) return std::unexpected(candidates.error());
  return documentFromOrderedCandidates(*candidates);
}

}  // namespace

QFuture<OCRResult> OCRService::recognizeText(const QImage& image) {
  // Checked here so that an image without pixels starts no task at all.
  if (image.isNull()) return QtFuture::makeReadyFuture(OCRResult(std::unexpected(OCRError::noCGImage)));
  return QtConcurrent::run(&recognitionPool(), [image] {
    runAsBackgroundThread();
    return recognizeTextNow(image);
  });
}

}  // namespace quorbel
