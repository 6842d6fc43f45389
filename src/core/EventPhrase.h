#pragma once

#include <QString>

#include <optional>

// The few words of a sentence that name its event, for lines that are
// sentences rather than headings.
namespace quorbel {

// A title set in quotes: 'your talk "Testing the Untestable" has been
// accepted', 'Thank you for registering for "Schema Migrations".'
std::optional<QString> quotedTitle(const QString& text);

// The subject of a verb of scheduling: "tomorrow's sprint demo moves to 1:30"
// gives "sprint demo", "Charity stream is locked in" gives "Charity stream".
std::optional<QString> scheduledSubject(const QString& sentence);

// The object of a lead of scheduling, from its determiner to the next
// preposition: "Let's hold a short retro on it" gives "short retro".
std::optional<QString> scheduledObject(const QString& sentence);

// Whether the text holds a noun that names a kind of event, with a word that
// says which one: "Spring Rummage Sale", "annual vaccination", "Algemene
// Ledenvergadering"; not "Party of 4" or "First class".
bool namesEventKind(const QString& text);

// The noun phrase that ends in the first such noun, back to the clause's start,
// a determiner or a preposition: "Next up: the New England Age Group
// Championships, Fri-Sun" gives "New England Age Group Championships".
std::optional<QString> eventNounPhrase(const QString& sentence);

}  // namespace quorbel
