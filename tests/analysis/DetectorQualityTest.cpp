/*
 * Runs the detector over each row of a tab-separated phrase table and compares what it finds with
 * the row's expected item. It prints each unexpected or missed item, then precision and recall per
 * kind and overall. Found and expected items are both flattened to pipe-separated strings, so
 * matching is plain string equality. Rows after a marker comment are also tallied on their own.
 * The test fails below 40 phrases, a precision of 0.9 or a recall of 0.85.
 */
#include "analysis/DataDetector.h"
#include "core/LinkText.h"
#include "core/TimeZones.h"

#include <QDateTime>
#include <QFile>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdio>

// Measures the detector on a table of phrases: dates, addresses, links and
// look-alikes (prices, phone numbers, versions) that must give nothing.
namespace quorbel {
namespace {

constexpr auto tableZone = "America/New_York";

// Takes the first ten characters as the date and everything from index 11 as HH:mm in the table
// zone. For example, "2025-03-01T09:00" becomes 09:00 on 2025-03-01 in New York.
Instant localInstant(const QString& text) {
  return static_cast<Instant>(QDateTime(QDate::fromString(text.left(10), Qt::ISODate),
                                        QTime::fromString(text.mid(11), u"HH:mm"), QTimeZone(tableZone))
                                  .toSecsSinceEpoch());
}

// A found or expected item, written as one comparable text.
QStringList itemsOf(const DataDetectionResult& result) {
  QStringList items;
  for (const DetectedDate& date : result.dates) {
    // The instant is printed with no decimals and the duration with default formatting, matching
    // how expectedItems formats its columns.
    items.append(QStringLiteral("date|%1|%2|%3").arg(date.text).arg(date.date, 0, 'f', 0).arg(date.duration));
  }
  for (const QString& address : result.addresses) items.append(QStringLiteral("address|") + address);
  for (const QUrl& link : result.links) items.append(QStringLiteral("link|") + absoluteString(link));
  return items;
}

// Column 0 is the kind, 1 the phrase, 2 the expected text, 3 the start as yyyy-MM-ddTHH:mm and 4
// the duration in seconds. A row gives at most one item, and any other kind gives none.
QStringList expectedItems(const QStringList& columns) {
  const QString& kind = columns[0];
  if (kind == u"date") {
    return {QStringLiteral("date|%1|%2|%3")
                .arg(columns[2])
                .arg(localInstant(columns[3]), 0, 'f', 0)
                .arg(columns[4].toDouble())};
  }
  if (kind == u"address" || kind == u"link") return {kind + u'|' + columns[2]};
  return {};
}

struct Tally {
  int found = 0;
  int expected = 0;
  int correct = 0;
};

TEST(DetectorQualityTest, PrecisionAndRecallOnThePhraseTable) {
  const Instant reference = localInstant(QStringLiteral("2025-03-01T09:00"));

  QFile table(QStringLiteral(QUORBEL_TEST_DATA_DIR "/detector_phrases.tsv"));
  ASSERT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
  std::map<QString, Tally> tallies;
  Tally heldOut;  // rows written after tuning
  // Set once the marker line appears; every row after it also counts toward heldOut.
  bool inHeldOut = false;
  int phrases = 0;
  const DataDetector detector;
  for (const QString& line : QString::fromUtf8(table.readAll()).split(u'\n')) {
    // This runs before comment lines are skipped, because the marker is itself a comment.
    if (line.startsWith(u"# Written after")) inHeldOut = true;
    if (line.isEmpty() || line.startsWith(u'#')) continue;
    QStringList columns = line.split(u'\t');
    // A literal backslash-n in the table stands for a newline, so multi-line phrases fit on one
    // row.
    for (QString& column : columns) column.replace(QStringLiteral("\\n"), QStringLiteral("\n"));
    ++phrases;
    const QStringList found = itemsOf(detector.detectDataItems(columns[1], reference, QString::fromLatin1(tableZone)));
    const QStringList expected = expectedItems(columns);
    for (const QString& item : found) {
      // The kind is the text before the first pipe.
      Tally& tally = tallies[item.section(u'|', 0, 0)];
      ++tally.found;
      heldOut.found += inHeldOut;
      // Any found item equal to an expected one counts as correct, so a duplicate found twice
      // counts twice.
      if (expected.contains(item)) {
        ++tally.correct;
        heldOut.correct += inHeldOut;
      } else {
        std::printf("unexpected: %s   in \"%s\"\n", qPrintable(item), qPrintable(columns[1]));
      }
    }
    for (const QString& item : expected) {
      ++tallies[item.section(u'|', 0, 0)].expected;
      heldOut.expected += inHeldOut;
      if (!found.contains(item)) std::printf("missed:     %s\n", qPrintable(item));
    }
  }

  Tally total;
  for (const auto& [kind, tally] : tallies) {
    std::printf("%-8s precision %d/%d  recall %d/%d\n", qPrintable(kind), tally.correct, tally.found, tally.correct,
                tally.expected);
    total.found += tally.found;
    total.expected += tally.expected;
    total.correct += tally.correct;
  }
  // With nothing found or nothing expected, the ratio defaults to 1.0 rather than dividing by
  // zero.
  const double precision = total.found ? double(total.correct) / total.found : 1.0;
  const double recall = total.expected ? double(total.correct) / total.expected : 1.0;
  std::printf("%d phrases: precision %.3f, recall %.3f\n", phrases, precision, recall);
  std::printf("rows not tuned on: precision %d/%d, recall %d/%d\n", heldOut.correct, heldOut.found, heldOut.correct,
              heldOut.expected);
  EXPECT_GE(phrases, 40);
  EXPECT_GE(precision, 0.9);
  EXPECT_GE(recall, 0.85);
}

}  // namespace
}  // namespace quorbel
