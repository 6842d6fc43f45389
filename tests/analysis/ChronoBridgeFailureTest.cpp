/*
 * Runs ChronoBridge through its failure paths and through the edge cases of its answer decoding.
 * It uses bundle folders that fail to load, a copy of the built bundle without the locales script,
 * and a scripted fixture whose parse evaluates the passed text and answers with the result. Each
 * scripted test therefore writes the script's reply as a JavaScript expression, often a throw
 * whose text lands in lastError(). That is how the tests read the reference, zone offset and text
 * the script receives. The component tests fix how certain and implied components, stated offsets
 * and unreadable instants decide startDate.
 */
#include "analysis/ChronoBridge.h"

#include "QtPrinters.h"
#include "ScriptedAnswers.h"
#include "core/DateCalendar.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace scripted;

// Fixed reference instant passed to every parse in this file; only the offset tests vary it.
constexpr Instant reference = 1741012205;  // 2025-03-03T14:30:05Z

// Each fixture folder holds one variant of the bundle; fromLatin1 suits the plain folder names
// used here.
QString fixture(const char* name) { return QStringLiteral(QUORBEL_TEST_DATA_DIR "/") + QString::fromLatin1(name); }

// A bridge that failed to load keeps its load error: parse gives no candidates and leaves
// lastError exactly as loading set it.
TEST(ChronoBridgeLoadingTest, FailedLoadsAnswerNothingForever) {
  struct Case {
    const char* folder;
    const char* error;
  };
  // Undecodable content reports the same message as a missing file, and a syntax error the same as
  // a missing parse function, so the message tells only which stage failed.
  const QList<Case> cases = {
      {"no-such-folder", "chrono.bundle.js missing from bundle"},
      {"not-utf8", "chrono.bundle.js missing from bundle"},
      {"no-parse-function", "QuorbelChrono.parse was not found"},
      {"syntax-error", "QuorbelChrono.parse was not found"},
  };
  for (const Case& c : cases) {
    ChronoBridge bridge(fixture(c.folder));
    EXPECT_FALSE(bridge.loaded()) << c.folder;
    EXPECT_EQ(bridge.lastError(), QString::fromLatin1(c.error)) << c.folder;
    EXPECT_TRUE(bridge.parse(QStringLiteral("tomorrow at 10"), reference, QStringLiteral("UTC")).isEmpty());
    EXPECT_EQ(bridge.lastError(), QString::fromLatin1(c.error)) << c.folder;
  }
}

// An exception thrown after the parse function is defined does not stop loading: loaded() follows
// the probe for the function, while the thrown value's text stays recorded.
TEST(ChronoBridgeLoadingTest, ExceptionWhileLoadingStaysRecordedWhenTheProbeSucceeds) {
  ChronoBridge bridge(fixture("throws-while-loading"));
  EXPECT_TRUE(bridge.loaded());
  EXPECT_EQ(bridge.lastError(), QStringLiteral("Error: late failure"));
}

// The other languages' script is evaluated only for a text in one of them: a
// folder without it still reads English texts, those that share words with
// other languages too, and fails only the texts in another language.
TEST(ChronoBridgeLoadingTest, EnglishTextsNeverAskForTheOtherLanguagesScript) {
  // Only the main bundle is copied, so the locales script is absent and any text that needs it
  // fails.
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  ASSERT_TRUE(
      QFile::copy(QStringLiteral(QUORBEL_BUILD_DATA_DIR "/chrono.bundle.js"), folder.filePath("chrono.bundle.js")));
  ChronoBridge bridge(folder.path());
  ASSERT_TRUE(bridge.loaded());
  // The second text shares words with German ("die", "den") and must still be read as English,
  // without touching the locales script.
  const struct {
    const char* text;
    bool read;
  } cases[] = {
      {"Please join us for the planning review on Tuesday at 10 am in the lobby of the east building.", true},
      {"Meet at the den on Friday at 9 am, die-hard fans and their kids welcome", true},
      {"Bonjour, nous vous attendons le mardi 8 avril à 14h30 dans la salle du conseil.", false},
  };
  // The English texts come before the French one, so no error from the failed locale load can
  // already be present when they are checked.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(!bridge.parse(QString::fromUtf8(c.text), reference, QStringLiteral("UTC")).isEmpty(), c.read);
    EXPECT_EQ(bridge.lastError().has_value(), !c.read);
  }
  // The error from the French text is still there after the loop, because no later call replaced
  // it.
  EXPECT_EQ(bridge.lastError(), QStringLiteral("chrono-locales.bundle.js missing from bundle"));
}

// Every TEST_F gets its own bridge on the scripted fixture, so an error recorded in one test never
// reaches another.
class ScriptedBridgeTest : public ::testing::Test {
 protected:
  ChronoBridge bridge{fixture("scripted")};

  // The script evaluates the text as the expression it answers with.
  QList<ChronoParseCandidate> answerWith(const QString& expression,
                                         const QString& zone = QStringLiteral("Europe/Berlin")) {
    return bridge.parse(expression, reference, zone);
  }

  // Dereferences the calendar's optional instant; every date passed here exists in Berlin, so the
  // optional is never empty.
  static Instant berlin(int year, int month, int day, int hour = 0) {
    return *DateCalendar(QStringLiteral("Europe/Berlin"))
                .instant({.year = year, .month = month, .day = day, .hour = hour});
  }
};

// An Error object records its message; any other thrown value records its string form.
TEST_F(ScriptedBridgeTest, ThrowingParseRecordsTheMessageOrTheThrownValue) {
  ASSERT_TRUE(bridge.loaded());
  EXPECT_TRUE(answerWith(QStringLiteral("(() => { throw new Error('boom'); })()")).isEmpty());
  EXPECT_EQ(bridge.lastError(), QStringLiteral("boom"));
  EXPECT_TRUE(answerWith(QStringLiteral("(() => { throw 'plain'; })()")).isEmpty());
  EXPECT_EQ(bridge.lastError(), QStringLiteral("plain"));
  // An exception that escapes the wrapper itself reaches the exception handler.
  EXPECT_TRUE(
      answerWith(QStringLiteral("(() => { throw { get message() { throw new Error('deep'); } }; })()")).isEmpty());
  // The message getter itself throws, so what is recorded is the inner Error rendered as a string,
  // "Error: " prefix included.
  EXPECT_EQ(bridge.lastError(), QStringLiteral("Error: deep"));
}

TEST_F(ScriptedBridgeTest, MissingLocalesScriptFailsOnlyTheTextThatAsksForIt) {
  // This folder holds no chrono-locales.bundle.js.
  EXPECT_TRUE(answerWith(QStringLiteral("(() => { loadChronoLocales(); return []; })()")).isEmpty());
  EXPECT_EQ(bridge.lastError(), QStringLiteral("chrono-locales.bundle.js missing from bundle"));
  // The locales failure touched only that call: a well-formed answer right after it still decodes
  // into one candidate.
  const QString good = result(0, "14 March", payload("2025-03-14T11:00:00.000Z", {{"day", "14", true}}));
  EXPECT_EQ(answerWith(answer({good})).size(), 1);
}

// Answers that are not a list of well-formed results give no candidates and set no error, so
// "before" from the first call survives every one of them.
TEST_F(ScriptedBridgeTest, UndecodableAnswersLeaveTheLastErrorAlone) {
  answerWith(QStringLiteral("(() => { throw 'before'; })()"));
  const QString good = result(0, "14 March", payload("2025-03-14T11:00:00.000Z", {{"day", "14", true}}));
  // One bad entry spoils the whole answer: a good result paired with a start lacking its instant,
  // or with a fractional hour, gives nothing, not just the good one.
  const QStringList answers = {
      QStringLiteral("undefined"),
      QStringLiteral("42"),
      QStringLiteral("{ note: 'no error key' }"),
      answer({good, QStringLiteral(R"({"index":5,"text":"x","start":{"values":{}}})")}),
      answer({good, result(5, "x", payload("2025-03-14T11:00:00.000Z", {{"hour", "14.5", true}}))}),
  };
  for (const QString& text : answers) {
    EXPECT_TRUE(answerWith(text).isEmpty()) << qPrintable(text);
    EXPECT_EQ(bridge.lastError(), QStringLiteral("before")) << qPrintable(text);
  }
  // The bridge is still usable afterwards: a clean answer gives its one candidate.
  EXPECT_EQ(answerWith(answer({good})).size(), 1);
}

// The script sees the reference as an ISO string in ref and the zone's offset in minutes at that
// instant as a number in tz; each case throws them to read them back.
TEST_F(ScriptedBridgeTest, GlobalsCarryReferenceAndOffsetOfTheZoneAtThatInstant) {
  struct Case {
    const char* zone;
    Instant at;
    const char* expected;
  };
  constexpr Instant july = 1751544000;  // 2025-07-03T12:00:00Z
  const QList<Case> cases = {
      {"Asia/Kolkata", reference, "2025-03-03T14:30:05Z 330 number"},
      {"America/St_Johns", reference, "2025-03-03T14:30:05Z -210 number"},
      {"Europe/Berlin", reference + 0.75, "2025-03-03T14:30:05Z 60 number"},
      {"Europe/Berlin", july, "2025-07-03T12:00:00Z 120 number"},
  };
  for (const Case& c : cases) {
    bridge.parse(QStringLiteral("(() => { throw ref + ' ' + tz + ' ' + typeof tz; })()"), c.at,
                 QString::fromLatin1(c.zone));
    EXPECT_EQ(bridge.lastError(), QString::fromLatin1(c.expected)) << c.zone;
  }
}

TEST_F(ScriptedBridgeTest, TextReachesTheScriptUnchanged) {
  // A NUL and a character outside the Basic Multilingual Plane keep their UTF-16 length.
  const QString text = QStringLiteral("(() => { throw String(tz - tz + 'ab'.length); })()");
  bridge.parse(text, reference, QStringLiteral("UTC"));
  EXPECT_EQ(bridge.lastError(), QStringLiteral("2"));
  // The literal character must count 2 UTF-16 units and '\0' one.
  const QString probe =
      QString::fromUtf8("(() => { const s = '\xF0\x9F\x98\x80'; throw s.length + ':' + '\\0'.length; })()");
  bridge.parse(probe, reference, QStringLiteral("UTC"));
  EXPECT_EQ(bridge.lastError(), QStringLiteral("2:1"));
  // Cut at the NUL, the text would be an unterminated string and never throw; "reached" proves the
  // whole text, NUL included, arrived.
  const QString withNul = QStringLiteral("'a") + QChar(0) + QStringLiteral("b' && (() => { throw 'reached'; })()");
  bridge.parse(withNul, reference, QStringLiteral("UTC"));
  EXPECT_EQ(bridge.lastError(), QStringLiteral("reached"));
}

TEST_F(ScriptedBridgeTest, EndNullAndMissingEndBothMeanNoEnd) {
  const QString start =
      payload("2025-03-14T11:00:00.000Z", {{"year", "2025", false}, {"month", "3", true}, {"day", "14", true}});
  const QList<ChronoParseCandidate> candidates = answerWith(answer(
      {result(0, "14 March", start), QStringLiteral(R"({"index":20,"text":"14 March","start":%1})").arg(start)}));
  // One result is built by result() with no end and one is written by hand with no end key;
  // neither may produce endDate or endComponents.
  ASSERT_EQ(candidates.size(), 2);
  for (const ChronoParseCandidate& candidate : candidates) {
    EXPECT_FALSE(candidate.endDate);
    EXPECT_FALSE(candidate.endComponents);
  }
}

TEST_F(ScriptedBridgeTest, ComponentsAreReadInThePassedZone) {
  struct Case {
    const char* what;
    QString start;
    std::optional<Instant> expected;
    std::optional<int> statedOffset;
  };
  // The cases fix the rules: with a day component and no certain offset, the start is rebuilt in
  // the passed zone from the components, using the hour only when it is certain and milliseconds
  // even when implied. A certain offset uses the script's instant unless that instant is
  // unreadable, and is reported either way. An implied offset is ignored. With no day, or a value
  // the calendar cannot hold, the script's instant is used.
  const QList<Case> cases = {
      {"implied hour gives midnight",
       payload("2025-03-14T11:00:00.000Z",
               {{"year", "2025", false}, {"month", "3", true}, {"day", "14", true}, {"hour", "12", false}}),
       berlin(2025, 3, 14), std::nullopt},
      {"certain hour alone gives the full hour",
       payload("2025-03-14T01:02:03.000Z",
               {{"year", "2025", false}, {"month", "3", false}, {"day", "14", false}, {"hour", "14", true}}),
       berlin(2025, 3, 14, 14), std::nullopt},
      {"milliseconds count with a certain hour",
       payload("2025-03-14T01:02:03.000Z", {{"year", "2025", false},
                                            {"month", "3", false},
                                            {"day", "14", false},
                                            {"hour", "14", true},
                                            {"millisecond", "250", false}}),
       berlin(2025, 3, 14, 14) + 0.25, std::nullopt},
      {"a stated zone takes the script's instant",
       payload("2025-03-14T08:00:00.000Z", {{"year", "2025", false},
                                            {"month", "3", false},
                                            {"day", "20", true},
                                            {"hour", "1", true},
                                            {"timezoneOffset", "-480", true}}),
       1741939200, -480},
      {"a stated zone with an unreadable instant falls back to the components",
       payload("14 March, 8am", {{"year", "2025", false},
                                 {"month", "3", false},
                                 {"day", "14", true},
                                 {"hour", "9", true},
                                 {"timezoneOffset", "-480", true}}),
       berlin(2025, 3, 14, 9), -480},
      {"an implied offset is ignored",
       payload("2025-03-14T08:00:00.000Z",
               {{"year", "2025", false}, {"month", "3", true}, {"day", "14", true}, {"timezoneOffset", "-480", false}}),
       berlin(2025, 3, 14), std::nullopt},
      {"no day takes the script's instant", payload("2025-03-14T08:00:00.000Z", {{"hour", "9", true}}), 1741939200,
       std::nullopt},
      {"a value beyond the calendar takes the script's instant",
       payload("2025-03-14T08:00:00.000Z", {{"year", "2025", false},
                                            {"month", "3", true},
                                            {"day", "14", true},
                                            {"hour", "9", true},
                                            {"millisecond", "9007199254740991", false}}),
       1741939200, std::nullopt},
  };
  // Each start is wrapped as a single result at index 2, so only the start's content changes
  // between cases.
  for (const Case& c : cases) {
    const QList<ChronoParseCandidate> candidates = answerWith(answer({result(2, "phrase", c.start)}));
    ASSERT_EQ(candidates.size(), 1) << c.what;
    EXPECT_EQ(candidates[0].startDate, c.expected) << c.what;
    EXPECT_EQ(candidates[0].timezoneOffsetMinutes, c.statedOffset) << c.what;
  }
}

TEST_F(ScriptedBridgeTest, UnresolvableStartsAreLeftOutInOrder) {
  // The end states an offset of 60 minutes that the fourth result's start lacks.
  const QString end = payload("2025-03-15T08:00:00Z", {{"timezoneOffset", "60", true}});
  // The second result's instant is unreadable and it has no day to rebuild from, so it is dropped;
  // the third and fourth keep their order and move up.
  const QList<ChronoParseCandidate> candidates = answerWith(answer({
      result(0, "first", payload("2025-03-14T08:00:00Z", {{"hour", "9", true}})),
      result(10, "lost", payload("not an instant", {{"hour", "9", true}})),
      result(20, "\xF0\x9F\x98\x80 third", payload("2025-03-16T08:00:00Z", {}), payload("no instant", {})),
      result(30, "fourth", payload("2025-03-17T08:00:00Z", {}), end),
  }));
  ASSERT_EQ(candidates.size(), 3);
  EXPECT_EQ(candidates[0].matchedText, QStringLiteral("first"));
  EXPECT_EQ(candidates[1].index, 20);
  EXPECT_EQ(candidates[1].length, 8);  // UTF-16 code units, like the index
  EXPECT_FALSE(candidates[1].endDate);
  EXPECT_TRUE(candidates[1].endComponents);  // the end was reported, though it names no instant
  EXPECT_EQ(candidates[2].endDate, 1742025600);
  EXPECT_EQ(candidates[2].timezoneOffsetMinutes, 60);  // stated at the end only
}

}  // namespace
}  // namespace quorbel
