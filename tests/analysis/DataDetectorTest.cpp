/*
 * Checks the detector's single pass over plain text: dates with their start instant and duration
 * in seconds, postal addresses, and links, each list in text order. The fixture fixes the
 * reference time at 9:00 on a Saturday in New York. Its helper turns an ISO wall-clock time in a
 * named zone into epoch seconds, so each expected instant reads as local time. The cases cover
 * relative and ambiguous dates, weekday prefixes, daylight-saving gaps, date-like text inside
 * links, two-line addresses, long repeated inputs that must still finish, and a seeded shuffle of
 * phrase pieces.
 */
#include "QtPrinters.h"
#include "analysis/DataDetector.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

class DataDetectorTest : public testing::Test {
 protected:
  // Parses the text without a zone, then sets the zone, which keeps the date and time fields. For
  // example, 2025-03-04T10:00:00 in America/New_York gives the epoch seconds of 15:00 UTC.
  static Instant local(const char* text, const char* zone = "America/New_York") {
    QDateTime time = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    time.setTimeZone(QTimeZone(zone));
    return static_cast<Instant>(time.toSecsSinceEpoch());
  }

  // The default zone matches the one local() uses, so the detector and the expectations read
  // wall-clock times alike.
  DataDetectionResult detect(const QString& text, const QString& zone = QStringLiteral("America/New_York")) const {
    return detector_.detectDataItems(text, reference_, zone);
  }

  const DataDetector detector_;
  const Instant reference_ = local("2025-03-01T09:00:00");  // a Saturday
};

TEST_F(DataDetectorTest, FindsEveryKindInOnePassInTextOrder) {
  const QString text = QStringLiteral(
      "Design Review\n"
      "Tuesday, March 4, 2025 at 10:00 AM - 11:30 AM\n"
      "Where: 1600 Example Parkway, Mountain View, CA 94043\n"
      "Join: https://zoom.us/j/123 (or www.example.org/backup), questions to anna@example.com\n"
      "Follow-up Mar 6 at 3pm");
  const DataDetectionResult result = detect(text);
  EXPECT_EQ(result.dates, QList<DetectedDate>({{QStringLiteral("Tuesday, March 4, 2025 at 10:00 AM - 11:30 AM"),
                                                local("2025-03-04T10:00:00"), 5400},
                                               {QStringLiteral("Mar 6 at 3pm"), local("2025-03-06T15:00:00"), 0}}));
  EXPECT_EQ(result.addresses, QStringList({QStringLiteral("1600 Example Parkway, Mountain View, CA 94043")}));
  EXPECT_EQ(result.links, QList<QUrl>({QUrl(QStringLiteral("https://zoom.us/j/123")),
                                       QUrl(QStringLiteral("http://www.example.org/backup")),
                                       QUrl(QStringLiteral("mailto:anna@example.com"))}));
}

// The same text must give a different instant in each zone, namely that wall-clock time in the
// zone passed to detect().
TEST_F(DataDetectorTest, ReadsTimesInTheGivenZone) {
  const QString text = QStringLiteral("2025-03-04 14:00");
  EXPECT_EQ(detect(text).dates.value(0).date, local("2025-03-04T14:00:00"));
  EXPECT_EQ(detect(text, QStringLiteral("Europe/Berlin")).dates.value(0).date,
            local("2025-03-04T14:00:00", "Europe/Berlin"));
}

TEST_F(DataDetectorTest, ReadsRelativeDatesAgainstTheReference) {
  struct Case {
    const char* text;
    const char* start;
    double duration;
  };
  // Against the Saturday 9:00 reference, "Wednesday 11-1pm" spans 11:00 to 13:00, which is 7200
  // seconds. "Dec 30" falls about two months back versus ten months ahead, so it resolves to 2024.
  // On 2025-03-09 New York skips from 2:00 to 3:00, so 1:00 AM to 4:00 AM lasts two hours and 2:30
  // AM becomes 3:30.
  const Case cases[] = {
      {"tomorrow at 9am", "2025-03-02T09:00:00", 0},
      {"today 8am", "2025-03-01T08:00:00", 0},        // earlier today stays today
      {"Saturday at 8am", "2025-03-08T08:00:00", 0},  // this Saturday's 8am has passed
      {"Saturday at 10am", "2025-03-01T10:00:00", 0},
      {"Wednesday 11-1pm", "2025-03-05T11:00:00", 7200},
      {"Dec 30 at 3pm", "2024-12-30T15:00:00", 0},  // the year nearest the reference
      {"Aug 30 at 3pm", "2025-08-30T15:00:00", 0},
      {"3/4 at 2pm - 3:30", "2025-03-04T14:00:00", 5400},
      {"15/3/2025 18:00", "2025-03-15T18:00:00", 0},                    // only day first makes sense
      {"March 8 10pm-1am", "2025-03-08T22:00:00", 3 * 3600},            // ends on the next day
      {"March 9 1:00 AM to 4:00 AM", "2025-03-09T01:00:00", 2 * 3600},  // the clocks skip an hour
      {"March 9, 2025 2:30 AM", "2025-03-09T03:30:00", 0},              // a time the zone skips moves forward
      {"February 29, 2024 10:00", "2024-02-29T10:00:00", 0},
      {"noon on March 5", "2025-03-05T12:00:00", 0},
      {"4 March 2025", "2025-03-04T12:00:00", 0},  // a date alone is read at noon
  };
  // ASSERT stops the test before dates[0] is read when the count is wrong. The text check also
  // requires the one date to cover the whole phrase.
  for (const Case& c : cases) {
    const QList<DetectedDate> dates = detect(QString::fromUtf8(c.text)).dates;
    ASSERT_EQ(dates.size(), 1) << c.text;
    EXPECT_EQ(dates[0].text, QString::fromUtf8(c.text));
    EXPECT_EQ(dates[0].date, local(c.start)) << c.text;
    EXPECT_EQ(dates[0].duration, c.duration) << c.text;
  }
}

TEST_F(DataDetectorTest, IgnoresDatesThatDoNotExistAndNumbersThatAreNoDates) {
  for (const char* text : {"February 29, 2025 10:00", "13/13/2025 10:00", "March 4, 2025 25:00", "3/4 cup", "Friday",
                           "tomorrow", "v1.2.2025", "555-123-4567", "$10:00", "2025-13-01"}) {
    const QList<DetectedDate> dates = detect(QString::fromUtf8(text)).dates;
    // A pass means either nothing is found or the first date covers only part of the phrase. The
    // 13pm case below shows such a partial match.
    EXPECT_TRUE(dates.isEmpty() || dates[0].text != QString::fromUtf8(text)) << text;
  }
  // An impossible time leaves the date alone.
  EXPECT_EQ(detect(QStringLiteral("March 4, 2025 13pm")).dates.value(0).text, QStringLiteral("March 4, 2025"));
}

// A weekday belongs to the date right after it, whatever its case and
// punctuation, but not when it ends a longer word or the previous date.
TEST_F(DataDetectorTest, AWeekdayJustBeforeADateBelongsToIt) {
  const std::pair<const char*, QStringList> cases[] = {
      {"Tue.,\t 4 March", {"Tue.,\t 4 March"}},
      {"WEDNESDAY March 5 3pm", {"WEDNESDAY March 5 3pm"}},
      {"xTue 4 March, Sundays 9 March", {"4 March", "9 March"}},
      {"4 March Tue 5 March 2pm", {"4 March", "Tue 5 March 2pm"}},
      {"thurs 3/6 10:00 and fri 7.3.2025 9am", {"thurs 3/6 10:00", "fri 7.3.2025 9am"}},
  };
  for (const auto& [text, expected] : cases) {
    QStringList found;
    // Only the matched texts are compared here, so the instants play no part in these cases.
    for (const DetectedDate& date : detect(QString::fromUtf8(text)).dates) found.append(date.text);
    EXPECT_EQ(found, expected) << text;
  }
}

// The date-like path stays inside the URL, which ends at the space before "AM". No date is
// reported from within the link.
TEST_F(DataDetectorTest, ALinkThatHoldsADateStaysOneLink) {
  const DataDetectionResult result = detect(QStringLiteral("https://example.com/2025-03-04/10:00 AM"));
  EXPECT_EQ(result.links, QList<QUrl>({QUrl(QStringLiteral("https://example.com/2025-03-04/10:00"))}));
  EXPECT_TRUE(result.dates.isEmpty());
}

// The "Acme" line above the street line is left out, and the trailing newline is trimmed from the
// address. A street phrase inside a sentence with no city or postal code line gives no address.
TEST_F(DataDetectorTest, AddressesSpanTwoLinesAndAreTrimmed) {
  const DataDetectionResult result =
      detect(QStringLiteral("Acme\n500 Market St, Suite 300\nSan Francisco, CA 94105\n"));
  EXPECT_EQ(result.addresses, QStringList({QStringLiteral("500 Market St, Suite 300\nSan Francisco, CA 94105")}));
  EXPECT_TRUE(detect(QStringLiteral("Meet at 10 Main Street tonight")).addresses.isEmpty());
}

// The quick look at the text before each pattern is tried must let every
// spelling of a day before its month and of a street word after its number through.
TEST_F(DataDetectorTest, DaysBeforeTheirMonthAndStreetWordsAfterTheirNumberInAnySpelling) {
  // These cover an ordinal with "of", an upper-case ordinal and month, an abbreviation with a dot,
  // and a tab between day and month. Each date-only match is read at noon.
  const DataDetectionResult dates =
      detect(QStringLiteral("Dinner 4th of March 2025, then 21ST OF OCT 2025 and 4 Sept. 2025 or 5\tmar 2025"));
  EXPECT_EQ(dates.dates, QList<DetectedDate>({{QStringLiteral("4th of March 2025"), local("2025-03-04T12:00:00"), 0},
                                              {QStringLiteral("21ST OF OCT 2025"), local("2025-10-21T12:00:00"), 0},
                                              {QStringLiteral("4 Sept. 2025"), local("2025-09-04T12:00:00"), 0},
                                              {QStringLiteral("5\tmar 2025"), local("2025-03-05T12:00:00"), 0}}));
  // These cover a house number with a letter and a street kind before its name, an accented
  // upper-case street kind, and an Italian street with a five-digit postal code.
  const DataDetectionResult addresses = detect(QString::fromUtf8(
      "Office: 3b, avenue Foch\n75116 Paris\nOld one: 7 ALL\u00c9E des Pins, 69001 Lyon\nor 12 Via Roma, 00186 Roma"));
  EXPECT_EQ(addresses.addresses, QStringList({QStringLiteral("3b, avenue Foch\n75116 Paris"),
                                              QString::fromUtf8("7 ALL\u00c9E des Pins, 69001 Lyon"),
                                              QStringLiteral("12 Via Roma, 00186 Roma")}));
}

TEST_F(DataDetectorTest, LongRunsOfHostLabelsAndHyphenatedNamesEndTheScan) {
  // Each of these once made the patterns backtrack exponentially: forty
  // repetitions took seconds, so two thousand would never have finished.
  for (const char* piece : {"a1.", "A-", "Aa-", "1 A-", "x.co."}) {
    // Each text is 2000 copies of one piece. The check matters less than the call returning at
    // all.
    const QString text = QString::fromLatin1(piece).repeated(2000);
    const DataDetectionResult result = detect(text);
    EXPECT_TRUE(result.addresses.isEmpty()) << piece;
  }
  // With "com" appended, the whole run of labels forms a single link.
  EXPECT_EQ(detect(QStringLiteral("a1.").repeated(2000) + QStringLiteral("com")).links.size(), 1);
}

TEST_F(DataDetectorTest, EmptyAndHostileTextsGiveWhatTheyHold) {
  // Empty input must equal a default-constructed result, with every list empty.
  EXPECT_EQ(detect(QString()), DataDetectionResult());
  // Pieces of real phrases shuffled with noise: the detector must neither fail
  // nor report a range outside the text.
  const QStringList pieces{
      "March", " 4",          ", 2025", " at ",       "10:00",  " AM", " - ",        "11:30",  "pm",   "https://",
      "www.",  "example.com", "/",      "(",          ")",      "@",   "1600 ",      "Street", ", ",   "CA 94043",
      "\n",    "\r\n",        "\u00e9", "\U0001F600", "\u2013", "3/4", "2025-03-04", "T",      "noon", "tomorrow"};
  // The fixed seed makes the 500 generated texts the same on every run.
  QRandomGenerator random(20250301);
  for (int round = 0; round < 500; ++round) {
    QString text;
    // bounded(1, 30) yields 1 to 29 pieces per text.
    const int count = random.bounded(1, 30);
    for (int i = 0; i < count; ++i) text += pieces[random.bounded(pieces.size())];
    const DataDetectionResult result = detect(text);
    // Each found text must occur somewhere in the input; its position is not checked.
    for (const DetectedDate& date : result.dates) EXPECT_TRUE(text.contains(date.text)) << text.toStdString();
    for (const QString& address : result.addresses) EXPECT_TRUE(text.contains(address)) << text.toStdString();
  }
}

}  // namespace
}  // namespace quorbel
