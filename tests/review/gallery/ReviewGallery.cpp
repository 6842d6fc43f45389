// Shows the review window for one of a few fixed drafts, for screenshots and
// for reading the window as assistive technology does.
//
//   quorbel_review_gallery CASE [--dark] [--png FILE]
//
// CASE is text, screenshot, email, no-start, alternatives or fallback. With
// --png the window (and its whole scrolling column) is drawn into FILE once its calendar work is done and the
// program ends; without it the window stays until it is closed.

#include "app/ReviewWindowPresenter.h"
#include "app/SourcePreviewRenderer.h"
#include "calendar/CalendarService.h"
#include "calendar/ICSExporter.h"
#include "core/TimeZones.h"
#include "review/EventReviewViewModel.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QPalette>
#include <QScrollArea>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>

namespace quorbel {
namespace {

// 2026-03-12 14:00 in New York.
constexpr Instant march12At1400NewYork = 1773338400;
// Instants count seconds, so hour / 2 is half an hour.
constexpr Instant hour = 3600;

// Two calendars and two events, all in memory.
class GalleryStore final : public EventStoreProviding {
 public:
  // A refusing store answers false to both access requests; the fallback case uses one.
  explicit GalleryStore(bool refusing) : refusing_(refusing) {}
  std::expected<bool, PlatformError> requestWriteOnlyAccessToEvents() override { return !refusing_; }
  std::expected<bool, PlatformError> requestFullAccessToEvents() override { return !refusing_; }
  std::optional<StoreCalendar> defaultCalendarForNewEvents() const override { return work(); }
  QList<StoreCalendar> eventCalendars() const override {
    return {work(), {QStringLiteral("home"), QStringLiteral("Home"), std::nullopt, CalendarSwatch{0.2, 0.65, 0.3, 1}}};
  }
  // The predicate is ignored. Every query gets the same two Work events around the draft's 14:00
  // start: 13:30 to 14:30 and 14:30 to 15:00 New York time, the second with a title too long for
  // one line.
  QList<StoreEvent> events(const EventPredicate&) const override {
    return {event(QStringLiteral("Design review"), march12At1400NewYork - hour / 2, march12At1400NewYork + hour / 2),
            event(QStringLiteral("Weekly one-to-one with a very long title that does not fit on one line of the "
                                 "calendar preview, however wide the window is"),
                  march12At1400NewYork + hour / 2, march12At1400NewYork + hour)};
  }
  StoreEvent makeEvent() override { return {}; }
  std::expected<void, PlatformError> save(const StoreEvent&) override { return {}; }

 private:
  static StoreCalendar work() {
    return {QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("Company"),
            CalendarSwatch{0.2, 0.45, 0.9, 1}};
  }
  static StoreEvent event(const QString& title, Instant start, Instant end) {
    StoreEvent stored;
    stored.identifier = title;
    stored.title = title;
    stored.start = start;
    stored.end = end;
    stored.calendar = work();
    return stored;
  }
  bool refusing_;
};

// Opening does nothing, so a gallery run never launches another program.
class NoOpening final : public WorkspaceOpening {
 public:
  void open(const QUrl&) override {}
};

// blankDraft gets the notes text and the system zone; the zone is then replaced by New York, so
// each case shows a one-hour meeting at 14:00 there.
EventDraft meetingDraft(const QString& notes) {
  EventDraft draft = blankDraft(notes, systemTimeZoneIdentifier());
  draft.title = QStringLiteral("Quarterly planning");
  draft.location = QStringLiteral("Harbor Conference Center, Room 4");
  draft.start = march12At1400NewYork;
  draft.end = march12At1400NewYork + hour;
  draft.timeZoneIdentifier = QStringLiteral("America/New_York");
  draft.url = QUrl(QStringLiteral("https://meet.example.com/abc-defg-hij"));
  return draft;
}

const QString invitation = QStringLiteral(
    "Quarterly planning\nThursday, March 12 at 2pm ET\nHarbor Conference Center, Room 4\n"
    "Join: https://meet.example.com/abc-defg-hij\nAgenda: roadmap, hiring, budget");

// refusingStore selects a GalleryStore that refuses access; save makes main call createEvent right
// after the window is presented.
struct GalleryCase {
  QImage image;
  OCRDocument document;
  EventDraft draft;
  bool refusingStore = false;
  bool save = false;
};

// The map holds factories, so only the chosen case is built. screenshot is the image file the
// screenshot case loads.
std::map<QString, std::function<GalleryCase()>> galleryCases(const QString& screenshot) {
  const QSize previewSize(720, 360);
  return {
      {QStringLiteral("text"),
       [=] {
         return GalleryCase{renderTextPreview(QStringLiteral("Selected Text"), std::nullopt, invitation, previewSize),
                            documentFromText(invitation), meetingDraft(invitation)};
       }},
      {QStringLiteral("screenshot"),
       [=] {
         // Unlike the text case, this one reads a real image and gives its recognised text an
         // average confidence of 0.58.
         OCRDocument document = documentFromText(invitation);
         document.averageConfidence = 0.58f;
         return GalleryCase{QImage(screenshot), document, meetingDraft(invitation)};
       }},
      {QStringLiteral("email"),
       [=] {
         return GalleryCase{renderEmailPreview(QStringLiteral("Invitation: Quarterly planning"),
                                               QStringLiteral("Dana Whitfield <dana@example.com>"),
                                               QStringLiteral("Mon, 9 Mar 2026 08:12"), invitation, previewSize),
                            documentFromText(invitation), meetingDraft(invitation)};
       }},
      {QStringLiteral("no-start"),
       [=] {
         EventDraft draft = meetingDraft(QStringLiteral("Let's meet about the budget soon."));
         draft.start = std::nullopt;
         draft.end = std::nullopt;
         return GalleryCase{renderTextPreview(QStringLiteral("Selected Text"), std::nullopt, draft.notes, previewSize),
                            documentFromText(draft.notes), draft};
       }},
      {QStringLiteral("alternatives"),
       [=] {
         EventDraft draft = meetingDraft(invitation);
         const FieldSource parser = FieldSource::chrono(QStringLiteral("Thursday"), 0.6);
         // Three alternatives from one parse: 14:00 to 15:00 on the 12th; 19.5 hours on, 09:30 on
         // Friday the 13th with no end; and 10 hours on, midnight at the start of March 13, the
         // one with its flag set.
         draft.alternatives = {
             {QUuid::createUuid(), QStringLiteral("Thursday, March 12 at 2pm ET"), march12At1400NewYork,
              march12At1400NewYork + hour, false, parser},
             {QUuid::createUuid(), QStringLiteral("Friday 9:30"), march12At1400NewYork + 19.5 * hour, std::nullopt,
              false, parser},
             {QUuid::createUuid(), QStringLiteral("March 13"), march12At1400NewYork + 10 * hour, std::nullopt, true,
              parser},
         };
         return GalleryCase{renderTextPreview(QStringLiteral("Selected Text"), std::nullopt, invitation, previewSize),
                            documentFromText(invitation), draft};
       }},
      {QStringLiteral("fallback"),
       [=] {
         // A refusing store paired with an immediate save, so the window shows how the save turned
         // out.
         return GalleryCase{renderTextPreview(QStringLiteral("Selected Text"), std::nullopt, invitation, previewSize),
                            documentFromText(invitation), meetingDraft(invitation), true, true};
       }},
  };
}

// A dark palette of the kind a dark desktop theme hands to Qt.
QPalette darkPalette() {
  // Roles not set here keep the default palette's colours. Disabled window text, text and button
  // text share one grey.
  QPalette palette;
  palette.setColor(QPalette::Window, QColor(0x2b, 0x2b, 0x2e));
  palette.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xf0));
  palette.setColor(QPalette::Base, QColor(0x1e, 0x1e, 0x21));
  palette.setColor(QPalette::AlternateBase, QColor(0x33, 0x33, 0x37));
  palette.setColor(QPalette::Text, QColor(0xee, 0xee, 0xf0));
  palette.setColor(QPalette::Button, QColor(0x3a, 0x3a, 0x3e));
  palette.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xf0));
  palette.setColor(QPalette::Highlight, QColor(0x35, 0x84, 0xe4));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  palette.setColor(QPalette::PlaceholderText, QColor(0x8e, 0x8e, 0x93));
  palette.setColor(QPalette::ToolTipBase, QColor(0x3a, 0x3a, 0x3e));
  palette.setColor(QPalette::ToolTipText, QColor(0xee, 0xee, 0xf0));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Disabled, role, QColor(0x77, 0x77, 0x7c));
  }
  palette.setColor(QPalette::Disabled, QPalette::Button, QColor(0x32, 0x32, 0x36));
  return palette;
}

bool settled(const EventReviewViewModel& viewModel, bool saving) {
  // Settled means calendars and conflicts have loaded and no save is running. If a save was
  // started, a status message must also be present, showing its outcome has arrived.
  const bool loaded = !viewModel.isLoadingCalendars() && !viewModel.isLoadingConflicts() && !viewModel.isSaving();
  return loaded && (!saving || viewModel.statusMessage());
}

}  // namespace
}  // namespace quorbel

int main(int argc, char** argv) {
  using namespace quorbel;
  QApplication application(argc, argv);
  QCommandLineParser parser;
  parser.addPositionalArgument(QStringLiteral("case"), QStringLiteral("The draft to show."));
  const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use a dark palette."));
  const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("Draw the window into FILE and end."),
                               QStringLiteral("FILE"));
  parser.addOptions({dark, png});
  parser.process(application);

  // Fusion with an explicit palette keeps the drawing independent of the desktop's style.
  QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
  QApplication::setPalette(parser.isSet(dark) ? darkPalette() : QApplication::style()->standardPalette());

  const auto cases = galleryCases(QStringLiteral(QUORBEL_GALLERY_SCREENSHOT));
  const QStringList positional = parser.positionalArguments();
  // Exactly one positional argument naming a case is accepted; anything else prints usage and
  // exits with 2.
  const auto found = positional.size() == 1 ? cases.find(positional[0]) : cases.end();
  if (found == cases.end()) {
    std::fputs(
        "usage: quorbel_review_gallery text|screenshot|email|no-start|alternatives|fallback [--dark] "
        "[--png FILE]\n",
        stderr);
    return 2;
  }
  const GalleryCase chosen = found->second();
  auto service = std::make_shared<CalendarService>(std::make_shared<GalleryStore>(chosen.refusingStore),
                                                   std::make_shared<ICSExporter>(), std::make_shared<NoOpening>());
  auto owned = std::make_unique<EventReviewViewModel>(chosen.image, chosen.document, chosen.draft, service);
  // The raw pointer is taken before ownership moves to the presenter, which owns the view model
  // from then on.
  EventReviewViewModel* viewModel = owned.get();
  ReviewWindowPresenter presenter;
  presenter.present(std::move(owned));
  // The save starts only after the window is presented, so its progress shows in the window.
  if (chosen.save) viewModel->createEvent();
  if (!parser.isSet(png)) return application.exec();

  QWidget* window = presenter.controllers().first()->window();
  const QString file = parser.value(png);
  // Bounded: the in-memory store answers at once; 5 seconds is a generous ceiling.
  // Content that arrived last (the calendars, the conflicts) resizes its
  // widgets a moment later (a combo box after its own 20 ms timer), so the
  // window must have been settled for a whole tick before the picture.
  int checks = 0;
  int settledTicks = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Each 50 ms check counts consecutive settled checks and resets to zero on any unsettled one.
    // The picture is taken after two in a row, or after 100 checks (about 5 s) whatever the state.
    // For example, settled at checks 3 and 4 gives a picture at check 4, about 200 ms in.
    settledTicks = settled(*viewModel, chosen.save) ? settledTicks + 1 : 0;
    if (settledTicks < 2 && ++checks < 100) return;
    poll.stop();
    // The window as it opens, and the whole scrolling column beside it.
    const auto* scroller = window->findChild<QScrollArea*>();
    // The column image's name swaps .png for -sections.png, so out.png gives out-sections.png.
    // With no scroll area only the window is saved, and the exit code is 0 only if every image was
    // written.
    const bool written =
        window->grab().save(file) && (!scroller || scroller->widget()->grab().save(QString(file).replace(
                                                       QStringLiteral(".png"), QStringLiteral("-sections.png"))));
    application.exit(written ? 0 : 1);
  });
  poll.start(50);
  return application.exec();
}
