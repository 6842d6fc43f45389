#include "core/DatePlacement.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

#include <algorithm>

namespace quorbel {

namespace {

// "Event date", "Doors open": the longest date labels.
constexpr qsizetype maximumLabelWords = 2;

// The neighbouring non-empty line above (-1) or below (+1), lower-cased and trimmed.
QString neighbourLine(const QString& text, LineSpan line, int direction) {
  qsizetype position = direction < 0 ? line.start - 1 : line.end;
  while (position >= 0 && position < text.size()) {
    if (!isNewline(text.at(position))) {
      const LineSpan next = lineAt(text, position);
      const QString lower = trimmed(lowercased(text.mid(next.start, next.end - next.start)));
      if (!lower.isEmpty()) return lower;
      position = direction < 0 ? next.start - 1 : next.end;
    } else {
      position += direction;
    }
  }
  return QString();
}

// Quoted replies keep their markers: "> Sent: Monday".
QString withoutQuoteMarkers(const QString& lowerLine) {
  qsizetype i = 0;
  while (i < lowerLine.size() && (lowerLine.at(i) == u'>' || lowerLine.at(i).isSpace())) ++i;
  return lowerLine.mid(i);
}

bool startsWithAny(const QString& text, const QStringList& prefixes) {
  for (const QString& prefix : prefixes) {
    if (text.startsWith(prefix)) return true;
  }
  return false;
}

bool startsWithLabel(const QString& lowerLine, const QStringList& labels) {
  for (const QString& label : labels) {
    if (!lowerLine.startsWith(label)) continue;
    const QChar after = lowerLine.size() > label.size() ? lowerLine.at(label.size()) : QChar(u' ');
    if (after == u':' || after.isSpace()) return true;
  }
  return false;
}

// A "Date:" line is the message's own when the header lines of a message stand around it.
bool isHeaderBlockLine(const QString& text, LineSpan line) {
  for (int direction : {-1, 1}) {
    if (startsWithAny(withoutQuoteMarkers(neighbourLine(text, line, direction)), messageHeaderLabels())) return true;
  }
  return false;
}

// "Ana Lopez  10:42 AM" or "Ana Lopez — Today at 9:14": a chat or mail client's
// time beside a sender's name, the rest of the line only a few capitalised words.
bool isSenderTimestamp(const QString& rest, const QString& candidateText) {
  static const IcuRegex clockOrRelativeDay =
      *IcuRegex::compile(QStringLiteral(R"((?i)^(today|yesterday|just now|\d{1,2}[:.]\d{2}|\d{1,2}\s*(am|pm)))"));
  if (!clockOrRelativeDay.contains(trimmed(candidateText)) || rest.contains(u':')) return false;
  const QList<QStringList> words = letterAndNumberRuns(rest);
  if (words.isEmpty() || words.size() > 4) return false;
  for (const QStringList& word : words) {
    if (!word.first().at(0).isUpper()) return false;
  }
  return true;
}

bool isMetadataLine(const QString& text, LineSpan line, const QString& lowerLine) {
  static const IcuRegex mailAddress = *IcuRegex::compile(QStringLiteral(R"([^\s@<>()]+@[^\s@<>()]+\.[a-z]{2,})"));
  const QString unquoted = withoutQuoteMarkers(lowerLine);
  if (startsWithAny(unquoted, messageHeaderLabels())) return true;
  if (startsWithLabel(unquoted, {QStringLiteral("date")}) && isHeaderBlockLine(text, line)) return true;
  // Most lines hold no at sign, and the pattern would be tried from each of their characters.
  if (containsAnyOf(unquoted, messageStampPhrases()) || (unquoted.contains(u'@') && mailAddress.contains(unquoted))) {
    return true;
  }
  return unquoted.startsWith(u"on ") && neighbourLine(text, line, 1).contains(u"wrote:");
}

bool isInsideLinkOrIdentifier(const QString& text, qsizetype start, qsizetype end, LineSpan line) {
  static const IcuRegex link = *IcuRegex::compile(QStringLiteral(R"((?i)\b(https?://|www\.)\S+)"));
  const auto glued = [](QChar c) { return c.isLetterOrNumber() || c == u'%' || c == u'#' || c == u'_'; };
  if ((start > 0 && glued(text.at(start - 1))) || (end < text.size() && glued(text.at(end)))) return true;
  const QString lineText = text.mid(line.start, line.end - line.start);
  if (!lineText.contains(u"://") && !lineText.contains(u"www.", Qt::CaseInsensitive)) return false;
  for (const RegexMatch& match : link.matches(lineText)) {
    const qsizetype linkStart = line.start + match.start;
    if (start < linkStart + match.length && end > linkStart) return true;
  }
  return false;
}

}  // namespace

DatePlacement placementOf(const ChronoParseCandidate& candidate, const QString& text) {
  const qsizetype start = candidate.index;
  qsizetype end = 0;
  if (start < 0 || __builtin_add_overflow(start, candidate.length, &end) || end > text.size()) return {};
  const LineSpan line = lineAround(text, start, end);
  const QString lowerLine = trimmed(lowercased(text.mid(line.start, line.end - line.start)));
  const QString before = text.mid(line.start, start - line.start);
  const QString rest = before + u' ' + text.mid(end, line.end - end);

  DatePlacement placement;
  placement.labelledLine = startsWithLabel(withoutQuoteMarkers(lowerLine), dateLabels());
  placement.metadataLine = isMetadataLine(text, line, lowerLine);
  // "Time  8:20 AM" in a table is a label, not a sender; the stamp ends its
  // line ("Departs 6:45 PM Boston" is a ticket's). A match that runs on into
  // the next line ("4:10 PM\nMarch PTA meeting") is judged on its first.
  const LineSpan stampLine = lineAt(text, start);
  const qsizetype stampEnd = std::min(end, stampLine.end);
  const QString afterStamp = text.mid(stampEnd, stampLine.end - stampEnd);
  placement.senderTimestamp = !placement.labelledLine && wordCount(afterStamp) == 0 &&
                              isSenderTimestamp(before + u' ' + afterStamp, text.mid(start, stampEnd - start));
  placement.deadlineLine = containsAnyOf(lowercased(before), deadlinePhrases());
  placement.insideLinkOrIdentifier = isInsideLinkOrIdentifier(text, start, end, line);
  const qsizetype wordsBeside = wordCount(rest);
  placement.aloneOnLine = wordsBeside == 0 || (placement.labelledLine && wordsBeside <= maximumLabelWords);
  return placement;
}

}  // namespace quorbel
