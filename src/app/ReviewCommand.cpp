/*
 * Runs the review command. Once the options parse and a QApplication is confirmed, each readable
 * input starts an asynchronous extraction. Its continuation, run in the presenter's context,
 * either opens a review window or reports the failure. The count of pending extractions and the
 * presenter's open windows decide when the event loop exits with the collected status.
 */
#include "app/ReviewCommand.h"

#include "app/CommandOutput.h"
#include "app/ExtractionOptions.h"
#include "app/ReviewPicture.h"
#include "app/ReviewWindowPresenter.h"
#include "app/SourceFile.h"
#include "app/UserCalendars.h"
#include "coordination/ExtractionEngine.h"
#include "review/EventReviewViewModel.h"

#include <QApplication>
#include <QFileInfo>

#include <memory>

namespace quorbel {

int runReviewCommand(const QStringList& arguments) {
  QCommandLineParser parser;
  const auto options = parseExtractionOptions(parser, reviewCommandSummary, arguments);
  if (!options) {
    reportProblem(reviewCommandSummary.name, problemParts(options.error()));
    return failureStatus;
  }
  // A QCoreApplication of any other kind cannot show widgets, so the run stops here.
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
    reportProblem(reviewCommandSummary.name, {QStringLiteral("it needs a graphical session, and neither DISPLAY nor "
                                                             "WAYLAND_DISPLAY names one that answers")});
    return failureStatus;
  }

  ExtractionEngine engine;
  ReviewWindowPresenter presenter;
  std::shared_ptr<const CalendarService> calendars;
  int status = 0;
  int pending = 0;
  // Windows open as their extractions end; the last one to close ends the run.
  QApplication::setQuitOnLastWindowClosed(false);
  // The run exits only when no extraction is pending and no window is open, so closing one window
  // while others are still coming does not end it.
  const auto quitWhenDone = [&] {
    if (pending == 0 && presenter.controllers().isEmpty()) QApplication::exit(status);
  };
  QObject::connect(&presenter, &ReviewWindowPresenter::windowClosed, quitWhenDone);

  for (const QString& input : options->inputs) {
    const auto source = readSourceFile(input);
    if (!source) {
      reportProblem(reviewCommandSummary.name, problemParts(source.error()));
      status = failureStatus;
      continue;
    }
    ++pending;
    const QString title = input == u"-" ? QStringLiteral("Standard Input") : QFileInfo(input).fileName();
    // The continuation captures the locals by reference. This works because the function waits in
    // exec() below until pending reaches zero.
    engine.extract({*source, options->now, options->timeZoneIdentifier, !options->offline})
        .then(&presenter, [&, input, title, source = *source](const ExtractionOutcome& outcome) {
          --pending;
          if (outcome) {
            // The store is read once, when the first window needs it.
            if (!calendars) calendars = std::make_shared<const CalendarService>(userCalendarService());
            presenter.present(std::make_unique<EventReviewViewModel>(
                reviewPicture(sourcePicture(source, *outcome, title)), outcome->document, outcome->draft, calendars));
          } else {
            reportProblem(reviewCommandSummary.name,
                          problemParts({input, CommandLineError::unreadableDocument, description(outcome.error())}));
            status = failureStatus;
          }
          quitWhenDone();
        });
  }
  // When no input could be read, nothing is pending, and the status is returned without entering
  // the event loop.
  if (pending == 0) return status;
  return QApplication::exec();
}

}  // namespace quorbel
