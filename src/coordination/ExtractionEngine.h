#pragma once

#include "analysis/DataDetector.h"
#include "coordination/Extraction.h"
#include "coordination/ExtractionError.h"
#include "coordination/ExtractionRequest.h"
#include "coordination/HandoffThread.h"
#include "input/OCRService.h"
#include "links/EventURLResolutionService.h"

#include <QFuture>
#include <QFutureInterface>
#include <QThreadPool>

#include <atomic>
#include <expected>
#include <memory>
#include <optional>

namespace quorbel {

using ExtractionOutcome = std::expected<Extraction, ExtractionError>;

// The one way from a source to a draft, for the command line and the
// application alike. The date parser and the name tagger run script contexts
// that must never be entered twice at once, so they live on one worker thread
// of the engine's own and nothing else touches them. A caller only hands a
// request over and receives its answer: an intake thread of the engine starts
// each request, recognition runs on its own pool, e-mail parsing on a pool of
// the engine's own, and meeting links are resolved after the merge without
// holding the worker. Any thread may call extract(), any number of times at
// once; each request reads dates in its own zone.
class ExtractionEngine {
 public:
  // The resolver follows meeting links; the recognizer reads images.
  explicit ExtractionEngine(std::shared_ptr<const MeetingLinkResolving> resolver = networkMeetingLinkResolver(),
                            std::shared_ptr<TextRecognizing> recognizer = std::make_shared<OCRService>());
  // Waits until every request handed over has left the worker; answers that
  // are still resolving a meeting link arrive later all the same.
  ~ExtractionEngine();
  ExtractionEngine(const ExtractionEngine&) = delete;
  ExtractionEngine& operator=(const ExtractionEngine&) = delete;

  // Never blocks: takes no lock and at most wakes the intake thread. The answer
  // is the extraction, or why the request was refused.
  QFuture<ExtractionOutcome> extract(ExtractionRequest request);

 private:
  class Analysers;
  struct EmailRead;

  // On the intake thread: starts the request's flow and passes its answer on.
  void startAnswering(ExtractionRequest request, QFutureInterface<ExtractionOutcome> answer);
  // Each flow owns its source and lets go of what it has read as soon as it can.
  QFuture<QFuture<ExtractionOutcome>> start(TextSource source, const ExtractionRequest& request);
  QFuture<QFuture<ExtractionOutcome>> start(ImageSource source, const ExtractionRequest& request);
  QFuture<QFuture<ExtractionOutcome>> start(EmailSource source, const ExtractionRequest& request);
  QFuture<QFuture<ExtractionOutcome>> start(DocumentSource source, const ExtractionRequest& request);

  // On the worker: the flow's last step with the request's context, then the
  // meeting link looked for in `linkText`, resolved off the worker.
  template <typename Flow>
  QFuture<ExtractionOutcome> finishOnWorker(const ExtractionRequest& request, Flow flow);
  Analysers& analysers();
  void requestLeftWorker();

  const DataDetector detector_;  // stateless: shared with the e-mail parser and link resolution
  const EventURLResolutionService meetingLinks_;
  const std::shared_ptr<TextRecognizing> recognizer_;
  QThreadPool worker_;                    // one thread, kept for the engine's life
  QThreadPool reading_;                   // e-mails and documents, read before the worker
  std::unique_ptr<Analysers> analysers_;  // made and used on the worker only
  QFuture<void> patternsCompiled_;        // started with the analysers
  std::atomic<int> pending_ = 0;          // requests started that have not yet left the worker
  std::optional<HandoffThread> intake_;   // made last, ended first
};

}  // namespace quorbel
