#pragma once

#include "input/TesseractEngine.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

#include <optional>

namespace quorbel {

// A link in a line of text as the engine reads it: a scheme or "www." up to
// the next space.
const QRegularExpression& linkPattern();

// The link with the engine's look-alike confusions (O and 0, l, 1 and I, rn and
// m, a space inside an identifier) repaired where the link's shape decides:
// letters of a known meeting or event host, the digits of a numbered meeting
// subdomain ("us02web") and of a numeric meeting ID, the letters of a
// three-four-three meeting code. The digits of a "Meeting ID" line, when given,
// decide a numeric meeting ID that disagrees with them. Anything the shape does
// not decide is kept as read.
QString repairedLink(const QString& link, const std::optional<QString>& meetingIdDigits);

// The digits of the first "Meeting ID" (or meeting number, webinar ID) line.
std::optional<QString> meetingIdDigits(const QList<RecognizedLine>& lines);

// The lines with links that wrap onto the next line joined into one line and
// every link repaired as above.
QList<RecognizedLine> withRepairedLinks(const QList<RecognizedLine>& lines);

}  // namespace quorbel
