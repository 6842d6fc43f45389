#include "email/LinkExtraction.h"

#include "QStringPrinting.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// Records the pieces it is asked about; each piece's first word that starts
// with "https://" is its link.
class RecordingDetector : public LinkDetecting {
 public:
  // Splits on single whitespace characters and skips empty words, so a link glued to the text
  // before it does not start a word.
  QList<QUrl> detectLinks(const QString& text) const override {
    pieces.append(text);
    QList<QUrl> links;
    for (const QString& word : text.split(QRegularExpression(u"\\s"_s), Qt::SkipEmptyParts)) {
      if (word.startsWith(u"https://"_s)) links.append(QUrl(word));
    }
    return links;
  }

  // Mutable because detectLinks is const yet must record each call.
  mutable QStringList pieces;
};

// Builds at least 600,000 characters of lines whose links repeat every 700 rows. It adds one
// 70,000-character link and one 80,000-character run glued to a link, so the text is long enough
// to be cut into several pieces.
QString longText() {
  QString text;
  for (int row = 0; text.size() < 600'000; ++row) {
    text += u"Session %1 https://meet.example.com/%2\n"_s.arg(row).arg(row % 700);
    if (row == 900) text += u"https://long.example/"_s + QString(70'000, u'a') + u" "_s;
    if (row == 1800) text += QString(80'000, u'b') + u"https://glued.example/x"_s;
  }
  return text + u"https://last.example/x"_s;
}

TEST(LinkExtractionTest, TextInPartsIsReadInThePiecesOfTheWholeText) {
  const QString text = longText();
  RecordingDetector wholeDetector;
  WebLinks whole;
  whole.addFoundIn(text, wholeDetector);
  ASSERT_GT(wholeDetector.pieces.size(), 5);
  // The pieces join back into the whole text, so nothing is dropped or repeated.
  EXPECT_EQ(wholeDetector.pieces.join(QString()), text);
  // Part lengths run from a single character to beyond 64 Ki, so the pieces are shown not to
  // depend on how the text arrives.
  for (const qsizetype partLength : {qsizetype(1), qsizetype(999), qsizetype(65'536), qsizetype(200'000)}) {
    RecordingDetector detector;
    WebLinks links;
    WebLinkStream stream(links, detector);
    for (qsizetype at = 0; at < text.size(); at += partLength) {
      stream.append(QStringView(text).sliced(at, std::min(partLength, text.size() - at)));
    }
    stream.finish();
    EXPECT_EQ(detector.pieces, wholeDetector.pieces) << "parts of " << partLength;
    EXPECT_EQ(links.links(), whole.links()) << "parts of " << partLength;
  }
  EXPECT_EQ(whole.links().first(), QUrl(u"https://meet.example.com/0"_s));
  // row % 700 gives 700 distinct meeting links, and the long link and the last link make 702; the
  // thousands of repeated links count only once.
  EXPECT_EQ(whole.links().size(), 700 + 2);  // the glued link is no word of its own
}

}  // namespace
}  // namespace quorbel
