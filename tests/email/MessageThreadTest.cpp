/*
 * Tests splitMessageThread, which separates a reply's new text from the quoted earlier message and
 * unwraps forwarded messages into the body. Each case gives a subject and a body together with the
 * expected pair: the new text and the quoted text, which is empty when nothing is quoted.
 */
#include "email/MessageThread.h"

#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

TEST(MessageThreadTest, SplitsRepliesAndUnwrapsForwards) {
  struct Case {
    QString subject;
    QString body;
    MessageThread expected;
  };
  // In replies, the attribution line or separator is dropped and quote markers are stripped at
  // every depth, while an underline separator stays with the new text. In forwards, the header
  // block goes, the forwarded subject is kept as a heading above the forwarded body, and the
  // quoted part is empty. A line that merely begins with "On" is not treated as an attribution.
  const Case cases[] = {
      // Gmail wraps a long attribution line.
      {u"Re: Lunch"_s,
       u"Thursday works, see you at noon.\n\nOn Mon, Mar 9, 2026 at 9:12 AM Ann Lee <\nann@example.com> wrote:\n"
       "> How about Wednesday at 1pm?\n>> Older\n"_s,
       {u"Thursday works, see you at noon."_s, u"How about Wednesday at 1pm?\nOlder"_s}},
      // Outlook puts the previous message below a header block.
      {u"RE: Budget"_s,
       u"Moved to Friday 3pm.\n________________________________\nFrom: Bob <bob@example.com>\n"
       "Sent: Monday, March 9, 2026 8:00 AM\nTo: Ann\nSubject: Budget\n\nBudget review Tuesday 10am?"_s,
       {u"Moved to Friday 3pm.\n________________________________"_s,
        u"From: Bob <bob@example.com>\nSent: Monday, March 9, 2026 8:00 AM\nTo: Ann\nSubject: Budget\n\n"
        "Budget review Tuesday 10am?"_s}},
      {u"RE: x"_s,
       u"Sure.\n\n-----Original Message-----\nFrom: C\nDate: Tue\n\nOld"_s,
       {u"Sure."_s, u"From: C\nDate: Tue\n\nOld"_s}},
      // Gmail forward: the forwarded subject stays, its header lines and their dates go.
      {u"Fwd: Board dinner"_s,
       u"FYI\n\n---------- Forwarded message ---------\nFrom: Dana <dana@example.com>\n"
       "Date: Fri, Mar 6, 2026 at 4:10 PM\nSubject: Board dinner\nTo: Eve <eve@example.com>,\n"
       " Finn <finn@example.com>\n\nDinner on Thursday at 7pm at Oliva."_s,
       {u"FYI\n\nBoard dinner\n\nDinner on Thursday at 7pm at Oliva."_s, QString()}},
      {u"Dinner"_s,
       u"Begin forwarded message:\n\nFrom: Dana\nSubject: Tasting menu\nDate: March 6, 2026 at 4:10:00 PM EST\n\nSee "
       "you at 8."_s,
       {u"Tasting menu\n\nSee you at 8."_s, QString()}},
      {u"FW: Offsite"_s,
       u"-----Original Message-----\nFrom: G\nSent: Tue\nSubject: Offsite\n\nJune 4 offsite."_s,
       {u"Offsite\n\nJune 4 offsite."_s, QString()}},
      {u"Plans"_s,
       u"Only new text.\nOn the other hand nobody wrote back."_s,
       {u"Only new text.\nOn the other hand nobody wrote back."_s, QString()}},
  };
  for (const Case& c : cases) EXPECT_EQ(splitMessageThread(c.body, c.subject), c.expected) << c.body.toStdString();
}

}  // namespace
}  // namespace quorbel
