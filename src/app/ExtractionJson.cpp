#include "app/ExtractionJson.h"

#include "core/InternetDateTime.h"
#include "core/LinkText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <string>

namespace quorbel {

namespace {

QString fieldName(EventField field) {
  switch (field) {
    case EventField::title:
      return QStringLiteral("title");
    case EventField::start:
      return QStringLiteral("start");
    case EventField::end:
      return QStringLiteral("end");
    case EventField::allDay:
      return QStringLiteral("allDay");
    case EventField::timeZone:
      return QStringLiteral("timeZone");
    case EventField::calendar:
      return QStringLiteral("calendar");
    case EventField::teamsMeeting:
      return QStringLiteral("teamsMeeting");
    case EventField::location:
      return QStringLiteral("location");
    case EventField::url:
      return QStringLiteral("url");
    case EventField::notes:
      return QStringLiteral("notes");
  }
  return {};
}

QJsonObject sourceJson(const FieldSource& source) {
  switch (source.kind) {
    case FieldSource::Kind::chrono:
      return {{"source", "chrono"}, {"text", source.text}, {"confidence", source.confidence}};
    case FieldSource::Kind::dataDetector:
      return {{"source", "dataDetector"}, {"text", source.text}};
    case FieldSource::Kind::naturalLanguage:
      return {{"source", "naturalLanguage"}, {"text", source.text}};
    case FieldSource::Kind::heuristic:
      return {{"source", "heuristic"}, {"label", source.label}, {"text", source.text}};
    case FieldSource::Kind::userEdited:
      return {{"source", "userEdited"}};
  }
  return {};
}

QJsonValue instantJson(const std::optional<Instant>& instant, const QString& zone) {
  return instant ? QJsonValue(formatLocalDateTime(*instant, zone)) : QJsonValue(QJsonValue::Null);
}

// The float's shortest decimal form, so 0.65f shows as 0.65.
double shortestDecimal(float value) {
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::strtod(std::string(buffer, result.ptr).c_str(), nullptr);
}

// Everything but the notes, which stand empty in their place.
QJsonObject extractionJsonWithoutNotes(const QString& sourceName, const Extraction& extraction) {
  const EventDraft& draft = extraction.draft;
  const QString& zone = draft.timeZoneIdentifier;
  QJsonObject sources;
  for (const auto& [field, source] : draft.sources) sources.insert(fieldName(field), sourceJson(source));
  QJsonArray alternatives;
  for (const ParseAlternative& alternative : draft.alternatives) {
    alternatives.append(QJsonObject{{"label", alternative.label},
                                    {"start", instantJson(alternative.start, zone)},
                                    {"end", instantJson(alternative.end, zone)},
                                    {"allDay", alternative.allDay},
                                    {"source", sourceJson(alternative.source)}});
  }
  return {
      {"file", sourceName},
      {"title", draft.title},
      {"start", instantJson(draft.start, zone)},
      {"end", instantJson(draft.end, zone)},
      {"allDay", draft.allDay},
      {"timeZone", zone},
      {"location", draft.location ? QJsonValue(*draft.location) : QJsonValue(QJsonValue::Null)},
      {"url", draft.url ? QJsonValue(draft.url->text) : QJsonValue(QJsonValue::Null)},
      {"createTeamsMeeting", draft.createTeamsMeeting},
      {"notes", QString()},
      {"sources", sources},
      {"alternatives", alternatives},
      {"document", QJsonObject{{"lines", extraction.document.lineCount()},
                               {"averageConfidence", shortestDecimal(extraction.document.averageConfidence)}}},
  };
}

// A JSON string's content, escaped by Qt itself a piece at a time and written
// as it comes, so that a long text is never held again whole; no piece ends
// inside a surrogate pair.
void writeEscaped(const QString& text, const OutputSink& output) {
  constexpr qsizetype pieceLength = 64 * 1024;
  for (qsizetype at = 0; at < text.size();) {
    qsizetype length = std::min(pieceLength, text.size() - at);
    if (at + length < text.size() && text.at(at + length - 1).isHighSurrogate()) --length;
    const QByteArray quoted = QJsonDocument(QJsonArray{text.sliced(at, length)}).toJson(QJsonDocument::Compact);
    output(QByteArrayView(quoted).sliced(2, quoted.size() - 4));  // without [" and "]
    at += length;
  }
}

}  // namespace

void writeExtractionJsonLine(const QString& sourceName, const Extraction& extraction, const OutputSink& output) {
  // The notes may be a whole long text: they go straight out rather than
  // through the object and its serialisation, each a copy of them.
  const QByteArray withoutNotes =
      QJsonDocument(extractionJsonWithoutNotes(sourceName, extraction)).toJson(QJsonDocument::Compact);
  // Only the top-level key "notes" has an empty string for its value.
  constexpr QByteArrayView emptyNotes = R"("notes":"")";
  const qsizetype notesAt = withoutNotes.indexOf(emptyNotes) + emptyNotes.size() - 1;
  output(QByteArrayView(withoutNotes).first(notesAt));
  writeEscaped(extraction.draft.notes, output);
  output(QByteArrayView(withoutNotes).sliced(notesAt));
  output("\n");
}

}  // namespace quorbel
