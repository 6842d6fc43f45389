#pragma once

#include "core/OCRDocument.h"

#include <QList>
#include <QString>
#include <QStringList>

// Kinds of lines that stand where a title could, yet name the message, its
// sender or the window around it rather than the event.
namespace quorbel {

// A sender's name with the time the message came: "Delta Air Lines 7:02 AM",
// "Mods — Yesterday at 22:14", "Jordan Lee Mar 6".
bool isSenderStampLine(const QString& text);

// A calendar's strip of days: "Mon 9 Tue 10 Wed 11".
bool isCalendarStrip(const QString& text);

// A phone's status bar: the clock, signal and network marks read as short
// words, the battery's charge ("9:41 A 87%", "08:47 eee A 91%").
bool isPhoneStatusBar(const QString& text);

// A banner written with spaces between its letters: "A D M I T  O N E".
bool isLetterSpaced(const QString& text);

// The name of a newsletter rather than of its feature: "Maplewood Elementary -
// Family Newsletter", "Cloudline Monthly: cut your bill".
bool isMasthead(const QString& text);

// The display names of a message's "From:" lines; none for a platform sending
// on someone's behalf ("Oleana via Resy"), whose name may well be the event's.
QStringList senderNames(const QList<OCRLine>& lines);

// The text names one of the senders, give or take one word:
// "SOMERVILLE HIGH SCHOOL ATHLETICS" from "Somerville High Athletics".
bool namesSender(const QString& text, const QStringList& senders);

}  // namespace quorbel
