/*
 * Checks ExtractionEngine's asynchronous behaviour. Requests with different zones and reference
 * instants must give the same drafts alone or run at once from two threads, and an unknown or
 * empty zone is refused. A meeting link still being resolved must not hold up other requests,
 * attachments are recognised on threads with batch scheduling, and a request must still finish
 * after the engine is destroyed. extract returns a QFuture that the tests either block on with
 * result() or poll with finishesSoon; HeldResolver and PolicyNotingRecognizer record which thread
 * called them and how it was scheduled.
 */
#include "ScriptedRecognizer.h"
#include "coordination/ExtractionEngine.h"

#include <QBuffer>
#include <QThread>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include <sched.h>

namespace quorbel {
namespace {

using namespace Qt::StringLiterals;

// The fields a request's zone and reference instant decide, and those that
// show the right text was read; alternatives carry fresh identifiers.
struct DraftDates {
  QString title;
  std::optional<Instant> start;
  std::optional<Instant> end;
  bool allDay = false;
  QString timeZoneIdentifier;
  // Starts alone, in order, so two runs of the same request compare equal.
  QList<std::optional<Instant>> alternativeStarts;

  bool operator==(const DraftDates&) const = default;
};

DraftDates datesOf(const ExtractionOutcome& outcome) {
  // A failed outcome maps to an empty DraftDates, which then differs from any successful run's
  // dates.
  if (!outcome) return {};
  const EventDraft& draft = outcome->draft;
  DraftDates dates{draft.title, draft.start, draft.end, draft.allDay, draft.timeZoneIdentifier, {}};
  for (const ParseAlternative& alternative : draft.alternatives) dates.alternativeStarts.append(alternative.start);
  return dates;
}

// Two people far apart asking on the same day: relative dates and wall times
// differ by zone and by reference.
const ExtractionRequest inBerlin{TextSource{u"Piano lesson\nTomorrow at 7pm, until 8:15pm"_s}, 1741000000,
                                 u"Europe/Berlin"_s, false};
const ExtractionRequest inAuckland{TextSource{u"Board meeting\nnext Friday 9am"_s}, 1741500000, u"Pacific/Auckland"_s,
                                   false};

TEST(ExtractionEngineTest, ConcurrentRequestsEachGetTheDraftTheyGetAlone) {
  ExtractionEngine engine;
  const DraftDates berlinAlone = datesOf(engine.extract(inBerlin).result());
  const DraftDates aucklandAlone = datesOf(engine.extract(inAuckland).result());
  ASSERT_TRUE(berlinAlone.start.has_value());
  ASSERT_TRUE(aucklandAlone.start.has_value());
  EXPECT_EQ(berlinAlone.timeZoneIdentifier, u"Europe/Berlin"_s);
  EXPECT_EQ(*berlinAlone.start, 1741111200);    // 2025-03-04T19:00:00+01:00
  EXPECT_EQ(*aucklandAlone.start, 1741896000);  // 2025-03-14T09:00:00+13:00

  constexpr int rounds = 8;
  QList<DraftDates> berlinTogether;
  QList<DraftDates> aucklandTogether;
  // Both threads share one engine; each appends only to its own list, so the lists need no lock.
  std::thread first([&] {
    for (int round = 0; round < rounds; ++round) berlinTogether.append(datesOf(engine.extract(inBerlin).result()));
  });
  std::thread second([&] {
    for (int round = 0; round < rounds; ++round) {
      aucklandTogether.append(datesOf(engine.extract(inAuckland).result()));
    }
  });
  first.join();
  second.join();
  // Each round must match the solo run, showing that no request's zone or reference reaches
  // another.
  EXPECT_EQ(berlinTogether, QList<DraftDates>(rounds, berlinAlone));
  EXPECT_EQ(aucklandTogether, QList<DraftDates>(rounds, aucklandAlone));
}

TEST(ExtractionEngineTest, UnknownZoneIsRefused) {
  ExtractionEngine engine;
  // An empty identifier is refused just like an unknown one, and the error still has a
  // description.
  for (const QString& zone : {u"Mars/Olympus"_s, QString()}) {
    const ExtractionOutcome outcome = engine.extract({TextSource{u"Lunch tomorrow"_s}, 0, zone, false}).result();
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error(), ExtractionError(UnknownTimeZone{}));
    EXPECT_FALSE(description(outcome.error()).isEmpty());
  }
}

// Holds every resolution until released, and notes the thread it ran on.
class HeldResolver final : public MeetingLinkResolving {
 public:
  // Records the caller, then waits until release() sets open_; the predicate also lets a release
  // that came first pass straight through.
  std::optional<QUrl> resolve(const QUrl&) const override {
    std::unique_lock lock(mutex_);
    thread_ = QThread::currentThread();
    released_.wait(lock, [this] { return open_; });
    return QUrl(u"https://zoom.us/j/777"_s);
  }
  void release() {
    const std::lock_guard lock(mutex_);
    open_ = true;
    released_.notify_all();
  }
  QThread* thread() const {
    const std::lock_guard lock(mutex_);
    return thread_;
  }

 private:
  mutable std::mutex mutex_;
  mutable std::condition_variable released_;
  // Mutable so the const resolve can record it; it is read and written only under the mutex.
  mutable QThread* thread_ = nullptr;
  bool open_ = false;
};

// Polls every 10 ms for up to 3000 tries, about 30 seconds, then reports whether the future
// finished.
bool finishesSoon(const QFuture<ExtractionOutcome>& future) {
  for (int wait = 0; wait < 3000 && !future.isFinished(); ++wait) QThread::msleep(10);
  return future.isFinished();
}

TEST(ExtractionEngineTest, MeetingLinksAreResolvedWithoutHoldingTheWorker) {
  auto resolver = std::make_shared<HeldResolver>();
  ExtractionEngine engine(resolver);
  const QString text = u"Design sync\nFriday 3pm\nJoin: https://bit.ly/design-sync\n"_s;
  // Passed true, so the bit.ly link reaches HeldResolver, and this request blocks there until
  // release().
  QFuture<ExtractionOutcome> resolving = engine.extract({TextSource{text}, 1741000000, u"UTC"_s, true});
  // Another request passes the one whose link is still being resolved.
  const QFuture<ExtractionOutcome> meanwhile =
      engine.extract({TextSource{u"Lunch tomorrow at noon"_s}, 1741000000, u"UTC"_s, true});
  ASSERT_TRUE(finishesSoon(meanwhile));
  EXPECT_TRUE(meanwhile.result().has_value());
  // Its resolution is still held, so it cannot have finished.
  EXPECT_FALSE(resolving.isFinished());
  resolver->release();
  ASSERT_TRUE(finishesSoon(resolving));
  ASSERT_TRUE(resolving.result().has_value());
  EXPECT_EQ(resolving.result()->draft.url, QUrl(u"https://zoom.us/j/777"_s));
  EXPECT_EQ(resolving.result()->draft.title, u"Design sync"_s);
  // The resolution ran on a thread other than the test's.
  EXPECT_NE(resolver->thread(), QThread::currentThread());
}

// Reads every image as the same text and notes the scheduling policy of the
// thread that asked.
class PolicyNotingRecognizer final : public TextRecognizing {
 public:
  QFuture<OCRResult> recognizeText(const QImage&) override {
    // With pid 0, sched_getscheduler reports the calling thread's policy; the atomic lets the test
    // read it from its own thread.
    policy_ = sched_getscheduler(0);
    return QtFuture::makeReadyFuture(OCRResult(documentFromText(u"Team offsite\nMarch 12, 2025\n"_s)));
  }
  int policy() const { return policy_; }

 private:
  // Stays -1 if recognition is never asked for.
  std::atomic<int> policy_ = -1;
};

// The caller's thread keeps the ordinary policy; the engine's reading threads
// give way to it.
TEST(ExtractionEngineTest, AttachmentsAreReadOnBackgroundThreads) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  QImage(8, 8, QImage::Format_RGB32).save(&buffer, "PNG");
  const QByteArray message =
      "Subject: Offsite\r\nContent-Type: multipart/mixed; boundary=b\r\n\r\n"
      "--b\r\nContent-Type: text/plain\r\n\r\nSee the flyer.\r\n"
      "--b\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
      png.toBase64() + "\r\n--b--\r\n";
  auto recognizer = std::make_shared<PolicyNotingRecognizer>();
  ExtractionEngine engine(networkMeetingLinkResolver(), recognizer);
  const ExtractionOutcome outcome =
      engine.extract({EmailSource{message, u"offsite.eml"_s}, 1741000000, u"UTC"_s, false}).result();
  ASSERT_TRUE(outcome.has_value());
  EXPECT_EQ(outcome->draft.start, 1741737600);  // 2025-03-12, read from the attachment
  // Recognition ran under SCHED_BATCH, while the test thread stays SCHED_OTHER.
  EXPECT_EQ(recognizer->policy(), SCHED_BATCH);
  EXPECT_EQ(sched_getscheduler(0), SCHED_OTHER);
}

TEST(ExtractionEngineTest, EngineMayGoWhileRequestsAreUnderway) {
  // Declared outside the block so that the future outlives the engine.
  std::optional<QFuture<ExtractionOutcome>> answer;
  {
    ExtractionEngine engine(networkMeetingLinkResolver(),
                            std::make_shared<testing::ScriptedRecognizer>(
                                QList<OCRResult>{documentFromText(u"Team offsite\nMarch 12, 2025\n"_s)}));
    answer = engine.extract({ImageSource{QImage(4, 4, QImage::Format_RGB32)}, 1741000000, u"UTC"_s, false});
  }
  // Destroying the engine neither cancels the request nor leaves its future unfinished.
  ASSERT_TRUE(finishesSoon(*answer));
  ASSERT_TRUE(answer->result().has_value());
  EXPECT_EQ(answer->result()->draft.title, u"Team offsite"_s);
}

}  // namespace
}  // namespace quorbel
