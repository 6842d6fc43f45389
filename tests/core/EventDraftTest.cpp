/*
 * Tests EventDraft's value behaviour: the defaults of blankDraft, how notesForExport adds the
 * meeting request, and how drafts and FieldSource values compare for equality.
 */
#include "core/EventDraft.h"

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Two separate calls compare equal, so blankDraft puts nothing unique per call, such as fresh ids,
// into the draft.
TEST(EventDraftTest, BlankDraftHasFixedDefaultsAndTheGivenZone) {
  const EventDraft draft = blankDraft(QStringLiteral("notes"), QStringLiteral("Europe/Berlin"));
  EXPECT_EQ(draft.title, QStringLiteral("Untitled Event"));
  EXPECT_FALSE(draft.hasStart());
  EXPECT_FALSE(draft.end.has_value());
  EXPECT_EQ(draft.timeZoneIdentifier, QStringLiteral("Europe/Berlin"));
  EXPECT_EQ(draft.notes, QStringLiteral("notes"));
  EXPECT_TRUE(draft.sources.empty());
  EXPECT_EQ(draft, blankDraft(QStringLiteral("notes"), QStringLiteral("Europe/Berlin")));
}

TEST(EventDraftTest, NotesForExportAddsTheMeetingRequestOnce) {
  struct Case {
    bool teams;
    QString notes;
    QString expected;
  };
  // Without teams the notes stay untouched, whitespace included. With teams the notes are trimmed
  // and the sentence is added after a blank line. If the sentence is already there, matched
  // regardless of case, the text stays as it is and untrimmed. Whitespace-only notes give just the
  // sentence.
  const QList<Case> cases = {
      {false, QStringLiteral("  as is  "), QStringLiteral("  as is  ")},
      {true, QStringLiteral("  agenda \n"), QStringLiteral("agenda\n\nTeams meeting requested.")},
      {true, QStringLiteral(" see: TEAMS MEETING REQUESTED. "), QStringLiteral(" see: TEAMS MEETING REQUESTED. ")},
      {true, QStringLiteral(" \n\t "), QStringLiteral("Teams meeting requested.")},
  };
  for (const Case& c : cases) {
    EventDraft draft = blankDraft(c.notes, QStringLiteral("UTC"));
    draft.createTeamsMeeting = c.teams;
    EXPECT_EQ(draft.notesForExport(), c.expected) << c.notes.toStdString();
    // Feeding the result back as notes must give the same text, so the request is never added
    // twice.
    draft.notes = draft.notesForExport();
    EXPECT_EQ(draft.notesForExport(), c.expected) << "fed back: " << c.notes.toStdString();
  }
}

// Changing only the id of a copied alternative makes the drafts unequal. Sources added in opposite
// order still compare equal, since they are compared as maps.
TEST(EventDraftTest, EqualityComparesAlternativesByIdentityAndSourcesAsMaps) {
  EventDraft a = blankDraft({}, QStringLiteral("UTC"));
  const ParseAlternative alternative{QUuid::createUuid(),
                                     QStringLiteral("Friday"),
                                     100,
                                     200,
                                     false,
                                     FieldSource::chrono(QStringLiteral("Friday"), 0.8)};
  a.alternatives = {alternative};
  EventDraft b = a;
  EXPECT_EQ(a, b);
  b.alternatives[0].id = QUuid::createUuid();
  EXPECT_NE(a, b);

  EventDraft first = blankDraft({}, QStringLiteral("UTC"));
  first.sources.emplace(EventField::title,
                        FieldSource::heuristic(QStringLiteral("prominent line"), QStringLiteral("T")));
  first.sources.emplace(EventField::start, FieldSource::dataDetector(QStringLiteral("x")));
  EventDraft second = blankDraft({}, QStringLiteral("UTC"));
  second.sources.emplace(EventField::start, FieldSource::dataDetector(QStringLiteral("x")));
  second.sources.emplace(EventField::title,
                         FieldSource::heuristic(QStringLiteral("prominent line"), QStringLiteral("T")));
  EXPECT_EQ(first, second);
}

// Two sources of different kinds but with the same text differ. Chrono sources with NaN confidence
// are unequal because NaN never equals itself. userEdited carries no payload, so any two are
// equal.
TEST(EventDraftTest, FieldSourceComparesOnlyItsOwnPayload) {
  // "é" precomposed and decomposed are the same text.
  EXPECT_EQ(FieldSource::naturalLanguage(QString::fromUtf8("Caf\u00e9")),
            FieldSource::naturalLanguage(QString::fromUtf8("Cafe\u0301")));
  EXPECT_NE(FieldSource::naturalLanguage(QStringLiteral("a")), FieldSource::dataDetector(QStringLiteral("a")));
  EXPECT_NE(FieldSource::chrono(QStringLiteral("a"), std::nan("")),
            FieldSource::chrono(QStringLiteral("a"), std::nan("")));
  EXPECT_EQ(FieldSource::userEdited(), FieldSource::userEdited());
}

}  // namespace
}  // namespace quorbel
