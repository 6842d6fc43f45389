#include "core/OnlineMeetingPlace.h"

#include "core/EventLinkSelection.h"
#include "core/IcuRegex.h"
#include "core/TextRules.h"
#include "core/WordTables.h"

namespace quorbel {

namespace {

// Where a phrase of several words from the table ("google meet", "teams
// meeting") stands as whole words in the lower-cased text; -1 when nowhere.
qsizetype serviceNamePosition(const QString& lower) {
  for (const QString& name : onlineMeetingNames()) {
    if (!name.contains(u' ')) continue;
    const qsizetype at = lower.indexOf(name);
    if (at < 0) continue;
    const qsizetype end = at + name.size();
    const bool wordStart = at == 0 || !lower[at - 1].isLetterOrNumber();
    const bool wordEnd = end == lower.size() || !lower[end].isLetterOrNumber();
    if (wordStart && wordEnd) return at;
  }
  return -1;
}

// "This is a Google Meet web conference.": the words before the service's name
// are plain words of a sentence, not the name of a room.
bool isSentenceAboutAService(const QString& lead) {
  const qsizetype at = serviceNamePosition(lowercased(lead));
  if (at < 0) return false;
  const QStringList before = lead.left(at).split(u' ', Qt::SkipEmptyParts);
  for (qsizetype i = 1; i < before.size(); ++i) {
    if (before[i].front().isUpper() || before[i].front().isDigit()) return false;
  }
  return true;
}

}  // namespace

bool namesOnlyAnOnlineMeeting(const QString& value) {
  // The service name leads; what follows a separator only says how to join.
  QString lead = value;
  for (const QChar separator : QStringView(u"(-,/;:|\u2013")) {
    const qsizetype at = lead.indexOf(separator);
    if (at >= 0) lead.truncate(at);
  }
  lead = trimmedOf(trimmed(lead), u" .!");
  return onlineMeetingNames().contains(lowercased(lead)) || isSentenceAboutAService(lead);
}

bool speaksOfAnOnlineMeeting(const QString& text) {
  // A service's name alone says little ("both teams", "zoom in"); with what it sends, it is the meeting's.
  static const IcuRegex serviceInvitation = *IcuRegex::compile(QStringLiteral(
      R"((?i)\b(?:teams|zoom|google\s+meet|webex|skype|whereby)\s+(?:invite|invitation|link|call|meeting|webinar)s?\b)"));
  return containsAnyOf(lowercased(text), meetingHosts()) || serviceInvitation.contains(text);
}

}  // namespace quorbel
