#include "LocalHttpServer.h"
#include "analysis/DataDetector.h"
#include "links/EventURLResolutionService.h"
#include "links/NetworkMeetingLinkResolver.h"

#include <QThread>

#include <gtest/gtest.h>

#include <mutex>

namespace quorbel {
namespace {

// Answers from a table and records what it was asked, and on which thread.
class TableResolver final : public MeetingLinkResolving {
 public:
  explicit TableResolver(std::map<QString, QString> answers) : answers_(std::move(answers)) {}

  // Each call records the URL and the current thread under the mutex, because the service calls it
  // from another thread. A URL missing from the table gives no answer.
  std::optional<QUrl> resolve(const QUrl& url) const override {
    const std::lock_guard lock(mutex_);
    asked_.append(url.toString());
    threads_.append(QThread::currentThread());
    const auto found = answers_.find(url.toString());
    if (found == answers_.end()) return std::nullopt;
    return QUrl(found->second);
  }
  // Read these only after the resolution's future has finished, when no call can still be
  // appending.
  QStringList asked() const { return asked_; }
  QList<QThread*> threads() const { return threads_; }

 private:
  std::map<QString, QString> answers_;
  mutable std::mutex mutex_;
  mutable QStringList asked_;
  mutable QList<QThread*> threads_;
};

// One detector is shared by every service built in this file.
const DataDetector detector;

EventDraft draftWithUrl(std::optional<QUrl> url) {
  EventDraft draft = blankDraft(QStringLiteral("notes"), QStringLiteral("UTC"));
  draft.url = std::move(url);
  return draft;
}

struct Resolution {
  EventDraft result;
  QStringList asked;
};

// result() waits for the resolution to finish, so the asked list is complete when it is returned.
Resolution run(const QString& text, std::optional<QUrl> draftUrl, std::map<QString, QString> answers = {}) {
  const auto resolver = std::make_shared<TableResolver>(std::move(answers));
  const EventURLResolutionService service(resolver, detector, 5);
  EventDraft result = service.resolveMeetingLink(draftWithUrl(std::move(draftUrl)), documentFromText(text)).result();
  return {std::move(result), resolver->asked()};
}

TEST(EventURLResolutionServiceTest, CandidatesAreChosenByWhatTheLinkIsOrSaysAroundIt) {
  // 320 dots move the link far from "Webinar", so that word no longer makes it a candidate.
  const QString filler = QString(320, u'.');
  // Each text is paired with the URLs the resolver must be asked, in order. A plain link is not
  // asked. "Join meeting" makes a link a candidate. A host such as bit.ly counts only over https
  // and not under a look-alike suffix. A meeting link wrapped in a query counts. A repeated link
  // is asked once. The sixth shortened link is dropped with 5 as the limit.
  const struct {
    QString text;
    QStringList candidates;
  } cases[] = {
      {QStringLiteral("https://example.com/page plain link"), {}},
      {QStringLiteral("Join meeting: https://example.com/r/1"), {"https://example.com/r/1"}},
      {QStringLiteral("Webinar ") + filler + QStringLiteral(" https://example.com/far"), {}},
      {QStringLiteral("https://www.bit.ly/abc and https://tinyurl.com.evil.example/x"), {"https://www.bit.ly/abc"}},
      {QStringLiteral("https://zoom.us/j/1 and ftp://zoom.us/j/2 and ftp://bit.ly/x"), {"https://zoom.us/j/1"}},
      {QStringLiteral("go https://gw.example/?u=https%3A%2F%2Fmeet.google.com%2Fabc"),
       {"https://gw.example/?u=https%3A%2F%2Fmeet.google.com%2Fabc"}},
      {QStringLiteral("Dial in https://t.co/a then https://t.co/a again"), {"https://t.co/a"}},
      {QStringLiteral("https://bit.ly/1 https://bit.ly/2 https://bit.ly/3 https://bit.ly/4 https://bit.ly/5 "
                      "https://bit.ly/6"),
       {"https://bit.ly/1", "https://bit.ly/2", "https://bit.ly/3", "https://bit.ly/4", "https://bit.ly/5"}},
  };
  for (const auto& entry : cases)
    EXPECT_EQ(run(entry.text, std::nullopt).asked, entry.candidates) << entry.text.toStdString();
}

TEST(EventURLResolutionServiceTest, DraftLinkComesFirstAndOnce) {
  const QUrl mine(QStringLiteral("https://bit.ly/mine"));
  // The draft's own link is asked before those in the text and is not asked again when the text
  // repeats it. A mailto link in the draft gives no candidate.
  EXPECT_EQ(run(QStringLiteral("https://bit.ly/other https://bit.ly/mine"), mine).asked,
            QStringList({"https://bit.ly/mine", "https://bit.ly/other"}));
  EXPECT_EQ(run(QStringLiteral("nothing here"), QUrl(QStringLiteral("mailto:a@example.com"))).asked, QStringList());
}

TEST(EventURLResolutionServiceTest, FirstCandidateThatResolvesReplacesTheLink) {
  // The first link gets no answer, so the second is asked and its answer wins. The third link is
  // never asked.
  const QString text = QStringLiteral("https://bit.ly/dead https://bit.ly/live https://bit.ly/later");
  const Resolution resolved = run(text, std::nullopt, {{"https://bit.ly/live", "https://zoom.us/j/77"}});
  EXPECT_EQ(resolved.asked, QStringList({"https://bit.ly/dead", "https://bit.ly/live"}));
  EXPECT_EQ(resolved.result.url, QUrl(QStringLiteral("https://zoom.us/j/77")));
  // The url source becomes a heuristic that names the rule and the "from -> to" pair, while other
  // fields such as notes stay as they were.
  EXPECT_EQ(resolved.result.sources.at(EventField::url),
            FieldSource::heuristic(QStringLiteral("resolved meeting link"),
                                   QStringLiteral("https://bit.ly/live -> https://zoom.us/j/77")));
  EXPECT_EQ(resolved.result.notes, QStringLiteral("notes"));
}

TEST(EventURLResolutionServiceTest, ResolvingToTheCurrentLinkStopsWithoutChange) {
  const QUrl current(QStringLiteral("https://zoom.us/j/1"));
  EventDraft draft = draftWithUrl(current);
  draft.sources[EventField::url] = FieldSource::dataDetector(QStringLiteral("https://zoom.us/j/1"));
  const auto resolver = std::make_shared<TableResolver>(std::map<QString, QString>{
      {"https://zoom.us/j/1", "https://zoom.us/j/1"}, {"https://bit.ly/x", "https://zoom.us/j/2"}});
  const EventURLResolutionService service(resolver, detector, 5);
  // The draft's own link resolves to itself, so the draft comes back unchanged and the link in the
  // text is never asked.
  EXPECT_EQ(service.resolveMeetingLink(draft, documentFromText(QStringLiteral("https://bit.ly/x"))).result(), draft);
  EXPECT_EQ(resolver->asked(), QStringList({"https://zoom.us/j/1"}));
  // When no candidate gets an answer, the draft comes back exactly as it went in.
  EXPECT_EQ(run(QStringLiteral("https://bit.ly/none"), std::nullopt).result, draftWithUrl(std::nullopt));
}

TEST(EventURLResolutionServiceTest, ResolutionRunsOffTheCallingThread) {
  const auto resolver = std::make_shared<TableResolver>(std::map<QString, QString>{});
  const EventURLResolutionService service(resolver, detector, 5);
  const QFuture<EventDraft> future =
      service.resolveMeetingLink(draftWithUrl(std::nullopt), documentFromText(QStringLiteral("https://bit.ly/a")));
  // Polled rather than waited for: waiting may run a task that has not started on the waiting thread.
  for (int tries = 0; tries < 5000 && !future.isFinished(); ++tries) QThread::msleep(1);
  ASSERT_TRUE(future.isFinished());
  // There is exactly one resolve call, and it runs on a thread other than the test's.
  ASSERT_EQ(resolver->threads().size(), 1);
  EXPECT_NE(resolver->threads().front(), QThread::currentThread());
}

TEST(EventURLResolutionServiceTest, ResolvesOverHttpIntoTheDraft) {
  LocalHttpServer server;
  // The invite redirects to a wrapper page whose target query holds the Teams link. Two recorded
  // requests show that the redirect was followed once and the wrapper fetched, and the link comes
  // out of that query.
  server.route("/invite", redirectTo("/wc/join?target=https%3A%2F%2Fteams.microsoft.com%2Fl%2Fmeetup-join%2F42"));
  server.route("/wc/join?target=https%3A%2F%2Fteams.microsoft.com%2Fl%2Fmeetup-join%2F42", {200, {}, {}, false});
  // publicOrTestServer lets this resolver reach the loopback server as well as public addresses.
  const auto resolver = std::make_shared<NetworkMeetingLinkResolver>(4.0, publicOrTestServer);
  const QString invite = QString::fromStdString(server.url("/invite"));
  const EventURLResolutionService service(resolver, detector, 5);
  const EventDraft result =
      service.resolveMeetingLink(draftWithUrl(QUrl(invite)), documentFromText(QStringLiteral("Join here: ") + invite))
          .result();
  EXPECT_EQ(result.url, QUrl(QStringLiteral("https://teams.microsoft.com/l/meetup-join/42")));
  EXPECT_EQ(result.sources.at(EventField::url).text,
            invite + QStringLiteral(" -> https://teams.microsoft.com/l/meetup-join/42"));
  EXPECT_EQ(server.requests().size(), 2u);
}

TEST(EventURLResolutionServiceTest, ShippedServiceConnectsToNoLoopbackServer) {
  LocalHttpServer server;
  server.route("/invite", redirectTo("/room/zoom.us/j/3"));
  const QString invite = QString::fromStdString(server.url("/invite"));
  const EventDraft draft = draftWithUrl(QUrl(invite));
  // The shipped service uses networkMeetingLinkResolver without the loopback allowance. The draft
  // therefore comes back unchanged, and the server never accepts a connection.
  EXPECT_EQ(makeEventURLResolutionService(detector, networkMeetingLinkResolver())
                .resolveMeetingLink(draft, documentFromText(QStringLiteral("Join meeting: ") + invite))
                .result(),
            draft);
  EXPECT_EQ(server.connectionCount(), 0);
}

}  // namespace
}  // namespace quorbel
