#pragma once

#include <QStringList>

// The word tables of the extraction rules, kept together so that a reader sees
// at a glance what the rules look for. Entries are lower case and matched
// against lower-cased text.
namespace quorbel {

// Labels that introduce the event's date: "When:", "Date", "Doors open".
const QStringList& dateLabels();

// Line starts of a message's own header lines: "Sent:", "From:", "To:".
const QStringList& messageHeaderLabels();

// Phrases of lines that stamp a message rather than state an event: "wrote:", "posted".
const QStringList& messageStampPhrases();

// Phrases before a deadline: "rsvp by", "register by", "closes".
const QStringList& deadlinePhrases();

// Phrases before the time people are let in, ahead of the event's own: "Doors 7 PM".
const QStringList& entryPhrases();

// Words right before a value that a change replaced: "(was 8:30 AM)", "originally 3pm".
const QStringList& formerValueWords();

// Phrases right before a time that change the event's to it: "push to", "make it".
const QStringList& changeLeadPhrases();

// Phrases that say the event's day is still to be chosen: "date TBD", "haven't set a date yet".
const QStringList& openDatePhrases();

// Words that mark a journey's arrival: "Arrives 3:22 PM", "lands 9:05".
const QStringList& arrivalWords();

// Words that show a text is about a journey: "Depart 6:50 AM", "Departs:".
const QStringList& departureWords();

// Phrases that label a stay's last day: "Check-out:", "Departure:".
const QStringList& checkOutPhrases();

// Labels whose value is the event's title: "Topic:", "Event:", "What:".
const QStringList& titleLabels();

// Lines that frame a message or a window and never name the event: greetings,
// sign-offs, RSVP and confirmation boiler-plate, browser-view lines. Matched
// at the start of a line and ending at a word's end ("thanks" is not "thanksgiving").
const QStringList& boilerplateLineStarts();

// Words that open a greeting, in the languages invitations come in: "Hi Sam!",
// "Liebe Eltern der 3b,", "Chers parents,", "Beste leden,", "¡Hola familia!".
// Matched as whole words at a line's start, after a Spanish inverted mark.
const QStringList& greetingWords();

// Headings that name only the kind of notice, matched as the whole line or
// with only a date after them: "Appointment reminder - 17/03/2026".
const QStringList& noticeHeadings();

// Boiler-plate matched anywhere in a line: "is inviting you to a scheduled".
const QStringList& boilerplatePhrases();

// Prefixes that calendar notices and mail put before a title: "Invitation:", "Re:".
const QStringList& titlePrefixes();

// Last words of a newsletter's name: "Family Newsletter", "Cloudline Monthly".
const QStringList& mastheadWords();

// Verbs of scheduling after an event's name: "sprint demo moves to 1:30",
// "the workshop runs Tue - Thu", "Charity stream is locked in".
const QStringList& eventVerbs();

// Leads before a determiner and an event's name: "hold a short retro",
// "Reminder of your cleaning appointment", "scheduled your phone screen".
const QStringList& eventObjectLeads();

// Nouns that name a kind of event, in the languages invitations come in:
// "concert", "rummage sale", "office hours", "Ledenvergadering", "cumpleaños".
// Entries of two words match as a pair; a word also matches in its plural.
const QStringList& eventNouns();

// Endings of German and Dutch compounds that name an event: "Sommerfest",
// "Ledenvergadering", "Elternabend" is no such compound ("Samstagabend" is a day).
const QStringList& eventCompoundEndings();

// Words of a notice's own kind: "your upcoming appointment", "your purchase".
const QStringList& noticeKindWords();

// Application chrome in screenshots, matched as the whole line: "inbox", "search".
const QStringList& applicationChromeLines();

// Words of a chat's short replies: "ta, will do", "Sounds good", "Passt, bin dabei".
const QStringList& chatReplyWords();

// A website's navigation words: "Events", "Contact", "Sign in". A line made
// mostly of them is the site's menu bar, not a heading.
const QStringList& siteNavigationWords();

// Words that label a field ("Where: ...", "Note: ...") rather than name the
// speaker of a chat message ("Dana: game Saturday").
const QStringList& fieldLabelWords();

// Names of online meeting services: an online meeting has no place by them.
const QStringList& onlineMeetingNames();

}  // namespace quorbel
