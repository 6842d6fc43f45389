#include "coordination/ExtractionEngine.h"

#include "analysis/ChronoBridge.h"
#include "analysis/LocationExtractor.h"
#include "analysis/NameTagger.h"
#include "coordination/EmailExtraction.h"
#include "coordination/ImageExtraction.h"
#include "core/ApplicationData.h"
#include "core/BackgroundThreads.h"
#include "core/TimeZones.h"

#include <QtConcurrent/QtConcurrentRun>

#include <utility>

namespace quorbel {

// The analysers that keep script state, made on the worker at the first request.
class ExtractionEngine::Analysers {
 public:
  explicit Analysers(const DataDetector& detector)
      : chrono_(applicationDataDirectory()), locations_(tagger_), merger_(chrono_, detector, locations_) {}

  EventDraftMerger& merger() { return merger_; }

 private:
  ChronoBridge chrono_;
  NameTagger tagger_;
  LocationExtractor locations_;
  EventDraftMerger merger_;
};

// An e-mail as read off the worker: the message and its attachments' texts.
struct ExtractionEngine::EmailRead {
  EmailMessage message;
  QStringList imageTexts;
  QStringList documentTexts;
};

namespace {

// What a flow gives on the worker: the extraction, and the text its meeting
// link is looked for in (empty: none is looked for).
struct Merged {
  Extraction extraction;
  QString linkText;
};

}  // namespace

ExtractionEngine::ExtractionEngine(std::shared_ptr<const MeetingLinkResolving> resolver,
                                   std::shared_ptr<TextRecognizing> recognizer)
    : meetingLinks_(makeEventURLResolutionService(detector_, std::move(resolver))), recognizer_(std::move(recognizer)) {
  worker_.setMaxThreadCount(1);
  worker_.setExpiryTimeout(-1);  // the script contexts stay with their thread
  // Started now, so that no request ever waits for the thread to be made.
  worker_.start(&runAsBackgroundThread);
  intake_.emplace();
}

ExtractionEngine::~ExtractionEngine() {
  intake_.reset();  // every request handed over is started
  for (int pending = pending_.load(); pending != 0; pending = pending_.load()) pending_.wait(pending);
  // Not through a future: waiting on one may run the task on this thread.
  worker_.start([this] { analysers_.reset(); });
  worker_.waitForDone();
  patternsCompiled_.waitForFinished();
}

QFuture<ExtractionOutcome> ExtractionEngine::extract(ExtractionRequest request) {
  QFutureInterface<ExtractionOutcome> answer;
  answer.reportStarted();
  QFuture<ExtractionOutcome> future = answer.future();
  intake_->post([this, request = std::move(request), answer = std::move(answer)]() mutable {
    startAnswering(std::move(request), std::move(answer));
  });
  return future;
}

void ExtractionEngine::startAnswering(ExtractionRequest request, QFutureInterface<ExtractionOutcome> answer) {
  pending_.fetch_add(1);
  // The request the flows keep says only how to read the source, not what it holds.
  ExtractionSource source = std::exchange(request.source, ExtractionSource());
  std::visit([&](auto& owned) { return start(std::move(owned), request); }, source)
      .unwrap()
      .then([answer](const ExtractionOutcome& outcome) mutable {
        answer.reportResult(outcome);
        answer.reportFinished();
      })
      .onCanceled([answer]() mutable {
        answer.reportCanceled();
        answer.reportFinished();
      });
}

QFuture<QFuture<ExtractionOutcome>> ExtractionEngine::start(TextSource source, const ExtractionRequest& request) {
  return QtConcurrent::run(&worker_, [this, request, text = std::move(source.text)] {
    return finishOnWorker(request, [&](const ExtractionContext& context) {
      return Merged{extractFromText(text, context), analysedText(text)};
    });
  });
}

QFuture<QFuture<ExtractionOutcome>> ExtractionEngine::start(ImageSource source, const ExtractionRequest& request) {
  return recognizer_->recognizeText(source.image).then(&worker_, [this, request](const OCRResult& recognition) {
    return finishOnWorker(request, [&](const ExtractionContext& context) {
      // A failed recognition has no link to resolve.
      return Merged{extractFromRecognition(recognition, context), recognition ? recognition->rawText : QString()};
    });
  });
}

QFuture<QFuture<ExtractionOutcome>> ExtractionEngine::start(EmailSource source, const ExtractionRequest& request) {
  // Parsing and attachment recognition need no script, so they stay off the worker.
  // The message's bytes go once it is parsed, and the attachments' once their
  // texts are read: a large message is not held through the analysis.
  auto read = [this, source = std::move(source)]() mutable {
    runAsBackgroundThread();
    EmailMessage message = parseEmailFile(std::exchange(source.bytes, QByteArray()), source.fileName, detector_);
    QStringList imageTexts = recognizeAttachmentTexts(std::exchange(message.imageAttachments, {}), *recognizer_);
    QStringList documentTexts = readDocumentTexts(std::exchange(message.pdfAttachments, {}), *recognizer_);
    return EmailRead{std::move(message), std::move(imageTexts), std::move(documentTexts)};
  };
  return QtConcurrent::run(&reading_, std::move(read)).then(&worker_, [this, request](const EmailRead& email) {
    return finishOnWorker(request, [&](const ExtractionContext& context) {
      return Merged{extractFromEmail(email.message, email.imageTexts, email.documentTexts, context),
                    analysedText(email.message.eventSourceText(email.imageTexts, email.documentTexts))};
    });
  });
}

QFuture<QFuture<ExtractionOutcome>> ExtractionEngine::start(DocumentSource source, const ExtractionRequest& request) {
  // The text layer and page recognition need no script either.
  auto read = [this, bytes = std::move(source.bytes)] {
    runAsBackgroundThread();
    return readPdfText(bytes, *recognizer_);
  };
  return QtConcurrent::run(&reading_, std::move(read))
      .then(&worker_, [this, request](const std::expected<QString, PdfError>& text) {
        if (!text) {
          requestLeftWorker();
          return QtFuture::makeReadyFuture(ExtractionOutcome(std::unexpected(text.error())));
        }
        return finishOnWorker(request, [&](const ExtractionContext& context) {
          return Merged{extractFromText(*text, context), analysedText(*text)};
        });
      });
}

template <typename Flow>
QFuture<ExtractionOutcome> ExtractionEngine::finishOnWorker(const ExtractionRequest& request, Flow flow) {
  if (!isKnownTimeZone(request.timeZoneIdentifier)) {
    requestLeftWorker();
    return QtFuture::makeReadyFuture(ExtractionOutcome(std::unexpected(UnknownTimeZone{})));
  }
  Merged merged = flow(ExtractionContext{analysers().merger(), request.referenceDate, request.timeZoneIdentifier});
  if (!request.resolveMeetingLinks || merged.linkText.isEmpty()) {
    requestLeftWorker();
    return QtFuture::makeReadyFuture(ExtractionOutcome(std::move(merged.extraction)));
  }
  // Candidates are chosen here; the probes run on the global pool.
  QFuture<EventDraft> resolving =
      meetingLinks_.resolveMeetingLink(merged.extraction.draft, documentFromText(merged.linkText));
  requestLeftWorker();
  return resolving.then([extraction = std::move(merged.extraction)](EventDraft draft) mutable {
    extraction.draft = std::move(draft);
    return ExtractionOutcome(std::move(extraction));
  });
}

ExtractionEngine::Analysers& ExtractionEngine::analysers() {
  if (!analysers_) {
    // The detector's patterns compile on another core while the scripts load here.
    patternsCompiled_ = QtConcurrent::run(&DataDetector::compilePatterns);
    analysers_ = std::make_unique<Analysers>(detector_);
  }
  return *analysers_;
}

void ExtractionEngine::requestLeftWorker() {
  if (pending_.fetch_sub(1) == 1) pending_.notify_all();
}

}  // namespace quorbel
