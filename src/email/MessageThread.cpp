#include "email/MessageThread.h"

#include "core/IcuRegex.h"
#include "core/TextRules.h"

#include <QStringList>

#include <optional>

namespace quorbel {

namespace {

enum class Separator { reply, forward, either };

// How far a wrapped "On ... wrote:" line may reach.
constexpr qsizetype longestAttributionLine = 400;
// How far below a "From:" line the "Sent:" or "Date:" of a header block stands.
constexpr qsizetype headerBlockReach = 4;

// The thread's patterns, compiled once; they are fixed and valid.
struct ThreadPatterns {
  static IcuRegex compiled(const QString& expression) { return *IcuRegex::compile(expression, true); }

  IcuRegex forwardMarker = compiled(u"^(-{2,}\\s*forwarded message\\s*-{2,}|begin forwarded message:)$"_qs);
  IcuRegex originalMessageMarker = compiled(u"^-{2,}\\s*original message\\s*-{2,}$"_qs);
  IcuRegex headerLine = compiled(u"^(from|sent|date|to|cc|subject|reply-to)\\s*:"_qs);
  IcuRegex fromLine = compiled(u"^from\\s*:"_qs);
  IcuRegex sentLine = compiled(u"^(sent|date)\\s*:"_qs);
  IcuRegex subjectLine = compiled(u"^subject\\s*:"_qs);
  IcuRegex attribution = compiled(u"^on\\s.*\\swrote:$"_qs);
  IcuRegex quoteMarks = compiled(u"^\\s*(>\\s?)+"_qs);
};

const ThreadPatterns& patterns() {
  static const ThreadPatterns compiled;
  return compiled;
}

bool isHeaderLine(const QString& line) { return patterns().headerLine.contains(line); }

// An Outlook header block: "From:" with "Sent:" or "Date:" just below.
bool startsHeaderBlock(const QStringList& lines, qsizetype index) {
  if (!patterns().fromLine.contains(lines[index])) return false;
  for (qsizetype next = index + 1; next < lines.size() && next <= index + headerBlockReach; ++next) {
    if (patterns().sentLine.contains(lines[next])) return true;
  }
  return false;
}

// Lines taken by an "On ... wrote:" attribution starting at the index, which
// mail programs wrap onto a second line: 0 when there is none.
qsizetype attributionLines(const QStringList& lines, qsizetype index) {
  const IcuRegex& wrote = patterns().attribution;
  if (wrote.contains(lines[index])) return 1;
  if (index + 1 < lines.size() && lines[index].size() + lines[index + 1].size() < longestAttributionLine &&
      wrote.contains(lines[index] + u' ' + lines[index + 1])) {
    return 2;
  }
  return 0;
}

struct HistoryStart {
  qsizetype line = 0;
  qsizetype firstAfter = 0;  // the first line after the separator itself
  Separator separator = Separator::either;
};

std::optional<HistoryStart> findHistory(const QStringList& trimmedLines) {
  for (qsizetype index = 0; index < trimmedLines.size(); ++index) {
    const QString& line = trimmedLines[index];
    if (patterns().forwardMarker.contains(line)) return HistoryStart{index, index + 1, Separator::forward};
    if (patterns().originalMessageMarker.contains(line)) return HistoryStart{index, index + 1, Separator::either};
    if (const qsizetype taken = attributionLines(trimmedLines, index)) {
      return HistoryStart{index, index + taken, Separator::reply};
    }
    if (startsHeaderBlock(trimmedLines, index)) return HistoryStart{index, index, Separator::either};
    if (line.startsWith(u'>')) return HistoryStart{index, index, Separator::reply};
  }
  return std::nullopt;
}

bool isForwardSubject(const QString& subject) {
  const QString lower = lowercased(trimmed(subject));
  return lower.startsWith(u"fw:") || lower.startsWith(u"fwd:");
}

// The forwarded message without its header lines, its subject first.
QString forwardedContent(const QStringList& lines, const QStringList& trimmedLines, qsizetype from) {
  qsizetype index = from;
  while (index < lines.size() && trimmedLines[index].isEmpty()) ++index;
  QString subject;
  while (index < lines.size() && isHeaderLine(trimmedLines[index])) {
    if (patterns().subjectLine.contains(trimmedLines[index])) subject = trimmed(trimmedLines[index].section(u':', 1));
    ++index;
    // Long address lists go on over indented or comma-ended lines.
    while (index < lines.size() && !trimmedLines[index].isEmpty() && !isHeaderLine(trimmedLines[index]) &&
           trimmedLines[index - 1].endsWith(u',')) {
      ++index;
    }
  }
  QStringList content;
  if (!subject.isEmpty()) content.append(subject);
  content.append(trimmed(lines.sliced(index).join(u'\n')));
  return trimmed(content.join(u"\n\n"));
}

// Quoted lines without their "> " marks, however deeply quoted.
QString unquoted(const QStringList& lines) {
  QStringList result;
  for (const QString& line : lines) result.append(patterns().quoteMarks.replaceAll(line, QString()));
  return trimmed(result.join(u'\n'));
}

}  // namespace

MessageThread splitMessageThread(const QString& body, const QString& subject) {
  const QStringList lines = body.split(u'\n');
  QStringList trimmedLines;
  for (const QString& line : lines) trimmedLines.append(trimmed(line));
  const std::optional<HistoryStart> history = findHistory(trimmedLines);
  if (!history) return {body, QString()};
  const QString before = trimmed(lines.first(history->line).join(u'\n'));
  const bool forward = history->separator == Separator::forward ||
                       (history->separator == Separator::either && isForwardSubject(subject));
  if (forward) {
    const QString forwarded = forwardedContent(lines, trimmedLines, history->firstAfter);
    return {trimmed(QStringList{before, forwarded}.join(u"\n\n")), QString()};
  }
  return {before, unquoted(lines.sliced(history->firstAfter))};
}

}  // namespace quorbel
