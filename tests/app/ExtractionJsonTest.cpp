/*
 * Checks that writeExtractionJsonLine, which passes its output to a callback in pieces, writes the
 * same bytes QJsonDocument writes for that object in compact form. The reference is made by
 * parsing the written line back and inserting the notes again. As a result only the notes'
 * encoding is compared with Qt's, while every other member is taken from the line itself.
 */
#include "app/ExtractionJson.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// The line as Qt writes the whole object, notes included.
QByteArray serialisedWithNotes(const QByteArray& line, const QString& notes) {
  QJsonObject object = QJsonDocument::fromJson(line).object();
  object.insert(u"notes"_qs, notes);
  // Compact output has no spaces. The added newline matches the line end the writer must produce.
  return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

TEST(ExtractionJsonTest, NotesAreWrittenAsQtWritesAnyString) {
  const QString emoji = QString::fromUtf8("\xF0\x9F\x93\x85");  // a surrogate pair
  const struct {
    const char* name;
    QString notes;
  } cases[] = {
      {"empty", {}},
      {"escapes", u"Say \"hi\" \\ then\ttab\nline\u0001\u001f\u007f end"_qs},
      {"non-ASCII", u"Réunion à 14 h — 会議 "_qs + emoji},
      {"the empty notes pattern", uR"(,"notes":"",)"_qs},
      // Long enough to be written in pieces, with a pair across a piece's end.
      {"long with pairs", QString(64 * 1024 - 1, u'a') + emoji + QString(200'000, u'"')},
      {"lone surrogate", u"before "_qs + QChar(0xD83D) + u" after"_qs},
  };
  for (const auto& testCase : cases) {
    Extraction extraction;
    // The title contains the text "notes":"", and the second check shows it comes through intact.
    extraction.draft.title = uR"(Title with "notes":"" inside)"_qs;
    extraction.draft.notes = testCase.notes;
    extraction.draft.timeZoneIdentifier = u"America/New_York"_qs;
    QByteArray line;
    // Pieces are appended in the order they arrive, rebuilding the whole line.
    writeExtractionJsonLine(u"in \"put\".txt"_qs, extraction, [&](QByteArrayView piece) { line.append(piece); });
    // Any escape written differently from Qt's, for a quote, a control character or a lone
    // surrogate, makes the bytes differ.
    EXPECT_EQ(line, serialisedWithNotes(line, testCase.notes)) << testCase.name;
    EXPECT_EQ(QJsonDocument::fromJson(line).object().value(u"title"_qs).toString(), extraction.draft.title)
        << testCase.name;
  }
}

}  // namespace
}  // namespace quorbel
