/*
 * Tests decodeChronoAnswer, which turns a JSON answer into either a list of raw results or a
 * script error, or into nothing when the JSON is malformed. The answers are built with the
 * scripted helpers payload, result and answer. The tests check that an end is optional and that an
 * error object decodes as the other alternative. They check that any single faulty element rejects
 * the whole answer. They also check that whole numbers in any JSON notation decode as exact 64-bit
 * integers.
 */
#include "analysis/ChronoAnswer.h"

#include "QtPrinters.h"
#include "ScriptedAnswers.h"

#include <limits>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

using namespace scripted;

// The decoder takes UTF-8 bytes, so each test string is encoded first.
std::optional<ChronoAnswer> decode(const QString& json) { return decodeChronoAnswer(json.toUtf8()); }

TEST(ChronoAnswerTest, DecodesResultsWithAndWithoutEnds) {
  // Each value triple is name, JSON value text and a certain flag; below, both values decode but
  // only "hour", marked true, lands in the certain list.
  const QString start = payload("2025-03-14T13:00:00.000Z", {{"hour", "14", true}, {"day", "14", false}});
  const std::optional<ChronoAnswer> decoded =
      decode(answer({result(3, "14:00", start), result(9, "then", start, start)}));
  ASSERT_TRUE(decoded);
  const ChronoComponentPayload expectedStart{
      QStringLiteral("2025-03-14T13:00:00.000Z"),
      {{{QStringLiteral("hour"), 14}, {QStringLiteral("day"), 14}}, {QStringLiteral("hour")}}};
  // A result given no end decodes with std::nullopt there; one given the start again as its end
  // decodes with an equal end.
  EXPECT_EQ(*decoded, ChronoAnswer(QList<ChronoRawResult>{{3, QStringLiteral("14:00"), expectedStart, std::nullopt},
                                                          {9, QStringLiteral("then"), expectedStart, expectedStart}}));
  // An empty array is a valid answer with no results, not a failure.
  EXPECT_EQ(decode(QStringLiteral("[]")), ChronoAnswer(QList<ChronoRawResult>{}));
}

TEST(ChronoAnswerTest, ErrorObjectIsTheOtherShape) {
  // Extra keys such as "index" beside "error" are accepted; only the message is kept.
  EXPECT_EQ(decode(QStringLiteral(R"({"error":"boom","index":1})")),
            ChronoAnswer(ChronoScriptError{QStringLiteral("boom")}));
  // A non-string error, or an object without "error", yields nothing.
  EXPECT_FALSE(decode(QStringLiteral(R"({"error":42})")));
  EXPECT_FALSE(decode(QStringLiteral(R"({"message":"boom"})")));
}

TEST(ChronoAnswerTest, OneFaultyElementDiscardsTheWholeAnswer) {
  const QString good = result(0, "ok", payload("2025-03-14T13:00:00Z", {{"day", "14", true}}));
  struct Case {
    const char* what;
    QString element;
  };
  // Each case breaks one element in one way; it is paired with a valid element, so the failure
  // must come from that element alone.
  const QList<Case> cases = {
      {"missing iso", QStringLiteral(R"({"index":0,"text":"x","start":{"values":{}}})")},
      {"missing values", QStringLiteral(R"({"index":0,"text":"x","start":{"iso":"2025-03-14T13:00:00Z"}})")},
      {"missing start", QStringLiteral(R"({"index":0,"text":"x"})")},
      {"missing text", QStringLiteral(R"({"index":0,"start":%1})").arg(payload("2025-03-14T13:00:00Z", {}))},
      {"fractional index", result(0, "x", payload("2025-03-14T13:00:00Z", {}))
                               .replace(QStringLiteral("\"index\":0"), QStringLiteral("\"index\":0.5"))},
      {"fractional value", result(0, "x", payload("2025-03-14T13:00:00Z", {{"hour", "14.5", true}}))},
      {"value beyond 64 bits",
       result(0, "x", payload("2025-03-14T13:00:00Z", {{"hour", "9223372036854775808", true}}))},
      {"value as text", result(0, "x", payload("2025-03-14T13:00:00Z", {{"hour", "\"14\"", true}}))},
      {"certain as number", result(0, "x", payload("2025-03-14T13:00:00Z", {}))
                                .replace(QStringLiteral("{}"), QStringLiteral(R"({"hour":{"value":1,"certain":1}})"))},
      {"faulty end", result(0, "x", payload("2025-03-14T13:00:00Z", {}), QStringLiteral("{}"))},
      {"element not an object", QStringLiteral("null")},
  };
  for (const Case& c : cases) EXPECT_FALSE(decode(answer({good, c.element}))) << c.what;
  // Text that is not JSON, including the bare word undefined, yields nothing.
  EXPECT_FALSE(decode(QStringLiteral("not json")));
  EXPECT_FALSE(decode(QStringLiteral("undefined")));
}

TEST(ChronoAnswerTest, WholeNumbersInAnyNotationAreIntegers) {
  // "1.0" and "1e3" are whole numbers and so accepted. The qint64 minimum is in range, unlike the
  // maximum plus one above. 9007199254740993 is 2^53+1, which a double cannot hold exactly, so
  // this case checks that integer precision is kept.
  const std::optional<ChronoAnswer> decoded =
      decode(answer({result(0, "x",
                            payload("2025-03-14T13:00:00Z", {{"a", "1.0", true},
                                                             {"b", "1e3", true},
                                                             {"c", "-9223372036854775808", true},
                                                             {"d", "9007199254740993", true}}))}));
  ASSERT_TRUE(decoded);
  // std::get picks the result-list alternative, which the ASSERT above has shown decoded.
  const auto& values = std::get<QList<ChronoRawResult>>(*decoded).first().start.components.values;
  EXPECT_EQ(values[QStringLiteral("a")], 1);
  EXPECT_EQ(values[QStringLiteral("b")], 1000);
  EXPECT_EQ(values[QStringLiteral("c")], std::numeric_limits<qint64>::min());
  EXPECT_EQ(values[QStringLiteral("d")], 9007199254740993);
}

}  // namespace
}  // namespace quorbel
