/*
 * Tests how an EmailMessage becomes text for event detection. cleanedSubject strips reply and
 * forward prefixes. eventSourceText joins subject, sender, body, links the body does not show,
 * image text, document text and quoted history, with blank lines between them. prefersSubject
 * decides when the cleaned subject should replace a proposed event title. Each test builds its
 * message with withSubject and sets only the fields it needs.
 */
#include "email/EmailMessage.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

EmailMessage withSubject(const QString& subject) {
  EmailMessage message;
  message.subject = subject;
  return message;
}

TEST(EmailEventSourceTest, CleanedSubjectDropsReplyAndForwardPrefixes) {
  // Prefixes are dropped in any letter case and in any number, together with the spaces after
  // them. A word with a colon that is no reply or forward prefix, like "Reminder:", stays.
  EXPECT_EQ(withSubject(u"RE: Fwd:  re: Budget review"_s).cleanedSubject(), u"Budget review"_s);
  EXPECT_EQ(withSubject(u"Reminder: Budget"_s).cleanedSubject(), u"Reminder: Budget"_s);
  // A subject made only of prefixes and white space cleans to empty text.
  EXPECT_EQ(withSubject(u"  FW:fwd: \n"_s).cleanedSubject(), QString());
}

TEST(EmailEventSourceTest, SourceTextHasSubjectSenderBodyAndUnshownLinks) {
  EmailMessage message = withSubject(u"Re: Lunch"_s);
  message.from = u"Ann"_s;
  message.bodyText = u"Friday 12:00 at https://Menu.example/Today"_s;
  // The first link differs from the body's address only in letter case, so it counts as shown and
  // is left out. Only the second is appended after the body.
  message.links = {QUrl(u"https://menu.example/today"_s), QUrl(u"https://book.example/table"_s)};
  EXPECT_EQ(message.eventSourceText({}),
            u"Lunch\n\nFrom: Ann\n\nFriday 12:00 at https://Menu.example/Today\n\nhttps://book.example/table"_s);
}

// The words of a link stand on its line, where link selection weighs them.
TEST(EmailEventSourceTest, UnshownLinksCarryTheirWordsAndHistoryComesLast) {
  EmailMessage message = withSubject(u"Launch"_s);
  message.bodyText = u"Tuesday 10:00"_s;
  message.quotedHistory = u"Earlier: Monday?"_s;
  message.links = {QUrl(u"https://zoom.us/j/1"_s), QUrl(u"https://news.example/u"_s), QUrl(u"https://a.example/"_s)};
  message.linkTexts = {{u"https://zoom.us/j/1"_s, u"Join meeting"_s},
                       {u"https://news.example/u"_s, u"Unsubscribe"_s},
                       {u"https://a.example/"_s, u"https://a.example/"_s}};
  // The second list holds document texts, and its blank entry is dropped. A link whose words equal
  // its own address stands bare, without a prefix. No From line appears because the sender is
  // unset.
  EXPECT_EQ(message.eventSourceText({u"Gate 4"_s}, {u"Seat 12A"_s, u" "_s}),
            u"Launch\n\nTuesday 10:00\n\nJoin meeting: https://zoom.us/j/1\nUnsubscribe: https://news.example/u\n"
            "https://a.example/\n\nImage text:\nGate 4\n\nDocument text:\nSeat 12A\n\nEarlier messages:\n"
            "Earlier: Monday?"_s);
}

TEST(EmailEventSourceTest, ImageTextsFollowUnderOneHeading) {
  EmailMessage message = withSubject(u""_s);
  message.from = u"  "_s;
  message.bodyText = u"\n"_s;
  // Blank image texts add no heading, and blank subject, sender and body add nothing, so the whole
  // text is empty.
  EXPECT_EQ(message.eventSourceText({u" "_s, u"\n"_s}), QString());
  // Image texts are trimmed and empty ones skipped. The rest stand under the one heading,
  // separated by blank lines.
  EXPECT_EQ(message.eventSourceText({u" Room 4 "_s, u""_s, u"Tuesday\n"_s}), u"Image text:\nRoom 4\n\nTuesday"_s);
}

TEST(EmailEventSourceTest, SubjectReplacesGreetingsSignOffsAndImageNames) {
  const EmailMessage message = withSubject(u"Fwd: Quarterly review"_s);
  for (const QString& title :
       {u"Hi team,"_s, u"Dear all"_s, u"Thanks for coming"_s, u"Calendar INVITATION"_s, u"[image001.png]"_s,
        u"[Photo.JPEG here]"_s, u"IMG_0042.HEIC"_s, u"Re"_s, u"  "_s, u"Untitled Event"_s, u"Good morning everyone"_s,
        u"Regards, Bob"_s, u"Writing with regards to Friday"_s}) {
    // Greetings, sign-offs, generic invitation words, image file names in any case, placeholders
    // and blank titles all give way to the subject.
    EXPECT_TRUE(message.prefersSubject(title)) << title.toStdString();
  }
  for (const QString& title : {u"Quarterly planning"_s, u"Hiking trip"_s, u"[draft] agenda"_s, u"png files due"_s}) {
    // These titles carry their own content: a bracket without an image name, or "png" used as a
    // plain word, is kept.
    EXPECT_FALSE(message.prefersSubject(title)) << title.toStdString();
  }
}

TEST(EmailEventSourceTest, EmptyCleanedSubjectNeverReplacesTheTitle) {
  const EmailMessage message = withSubject(u"Re:"_s);
  // "Re:" cleans to empty, so even titles that would otherwise be replaced stay.
  EXPECT_FALSE(message.prefersSubject(u"Untitled Event"_s));
  EXPECT_FALSE(message.prefersSubject(u"Hi team,"_s));
}

}  // namespace
}  // namespace quorbel
