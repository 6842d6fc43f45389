/*
 * Tests EmailMessage::parse from raw bytes to fields. It uses fixture messages from mail clients
 * and small hand-built MIME texts. The tests check which part becomes the body, how the subject,
 * sender and date are read, which images, PDFs and stated events are kept, and which web links are
 * listed. The parse helper supplies a fallback subject and a default DataDetector. linkStrings
 * makes link lists comparable as strings. Two tests build texts over 300 000 characters, so that
 * links read part by part must match those found in the whole text. nestedMultiparts and
 * nestedMessages build inputs that probe the nesting cap.
 */
#include "email/EmailMessage.h"

#include "analysis/DataDetector.h"
#include "email/CharacterReferences.h"
#include "email/HtmlToText.h"
#include "email/LinkExtraction.h"

#include <QFile>
#include <QSet>

#include <algorithm>

#include "Fixtures.h"
#include "QStringPrinting.h"

#include <gtest/gtest.h>

namespace quorbel {

using namespace Qt::StringLiterals;

namespace {

// The default "fallback" lets a test tell a fallback subject apart from one read from a Subject
// field.
EmailMessage parse(const QByteArray& data, const QString& fallbackSubject = u"fallback"_s) {
  return EmailMessage::parse(data, fallbackSubject, DataDetector());
}

QStringList linkStrings(const EmailMessage& message) {
  QStringList strings;
  for (const QUrl& link : message.links) strings.append(link.toString());
  return strings;
}

TEST(EmailMessageFixtureTest, ThunderbirdAlternativeTakesThePlainPart) {
  const EmailMessage message = parse(fixture("thunderbird_alternative.eml"));
  EXPECT_EQ(message.subject, u"Quarterly planning – Q1"_s);
  EXPECT_EQ(message.from, u"Ann Müller <ann@example.com>"_s);
  EXPECT_EQ(message.sentDate, u"Mon, 24 Feb 2025 09:12:44 +0100"_s);
  EXPECT_EQ(message.bodyText,
            u"Hi team,\n\nThe quarterly planning review is on Tuesday, March 4 at 14:30 in Room 4.12.\n"
            "Join online: https://meet.example.com/q1-planning\n\nThanks,\nAnn"_s);
  // The same link in the plain text, the converted HTML and the markup is listed once; the
  // link text the HTML shows without a scheme is a link of its own to the detector.
  EXPECT_EQ(linkStrings(message),
            (QStringList{u"https://meet.example.com/q1-planning"_s, u"http://meet.example.com/q1-planning"_s}));
  // The alternative carries no image parts, so nothing is collected.
  EXPECT_TRUE(message.imageAttachments.isEmpty());
}

TEST(EmailMessageFixtureTest, HtmlOnlyMessageGivesItsConvertedTextAndMarkupLinks) {
  const EmailMessage message = parse(fixture("html_only.eml"));
  EXPECT_EQ(message.subject, u"Team offsite"_s);
  EXPECT_EQ(message.bodyText, u"Team offsite\nFriday 6 June, 09:00–17:00\nRegister"_s);
  EXPECT_EQ(linkStrings(message), QStringList{u"https://tickets.example.org/offsite?id=42&ref=mail"_s});
  // linkTexts maps a link's string to the words the markup shows for it.
  EXPECT_EQ(message.linkTexts.value(u"https://tickets.example.org/offsite?id=42&ref=mail"_s), u"Register"_s);
}

TEST(EmailMessageFixtureTest, OutlookInvitationKeepsTheInlineImageAndReadsTheCalendarPart) {
  const EmailMessage message = parse(fixture("outlook_invitation.eml"));
  EXPECT_EQ(message.subject, u"RE: Budget review"_s);
  // The inline image's name stays in the body as a bracketed placeholder. The calendar part
  // becomes a stated event instead of body text.
  EXPECT_EQ(message.bodyText, u"Budget review, Thursday 27 February 10:00-11:00.\n\n[image001.png]"_s);
  ASSERT_EQ(message.imageAttachments.size(), 1);
  EXPECT_EQ(message.imageAttachments[0],
            (EmailImageAttachment{u"image001.png"_s, u"image/png"_s, fixture("inline_png.png")}));
  EXPECT_FALSE(message.bodyText.contains(u"VCALENDAR"));
  ASSERT_EQ(message.statedEvents.size(), 1);
  EXPECT_EQ(message.statedEvents[0].title, u"Budget review"_s);
  EXPECT_EQ(message.statedEvents[0].provenance, u"calendar invitation"_s);
}

TEST(EmailMessageFixtureTest, ForwardedMessageContributesItsSubjectBodyAndTheOuterImages) {
  const EmailMessage message = parse(fixture("forwarded_message.eml"));
  EXPECT_EQ(message.subject, u"Fwd: Dinner on Saturday"_s);
  // The forwarded message's subject stands as a heading between the outer text and the forwarded
  // body.
  EXPECT_EQ(
      message.bodyText,
      u"See below.\n\nDinner on Saturday\n\nDinner at Luigi's, Saturday 8 March at 19:30.\nMenu: https://luigis.example.net/menu"_s);
  EXPECT_EQ(linkStrings(message), QStringList{u"https://luigis.example.net/menu"_s});
  ASSERT_EQ(message.imageAttachments.size(), 1);
  // The quoted file name keeps its semicolon and wins over the type's name.
  EXPECT_EQ(message.imageAttachments[0].filename, u"table;window.png"_s);
  EXPECT_EQ(message.imageAttachments[0].data, fixture("photo.png"));
}

TEST(EmailMessageFixtureTest, EightBitLatin1BodyIsReadUnderItsOwnCharset) {
  const EmailMessage message = parse(fixture("latin1_8bit.eml"));
  // Encoded-word headers and the 8bit body are both decoded as Latin-1 here.
  EXPECT_EQ(message.subject, u"Réunion de l'équipe"_s);
  EXPECT_EQ(message.from, u"René Dupont <rene@example.fr>"_s);
  EXPECT_EQ(message.bodyText, u"Réunion de l'équipe le jeudi 6 mars à 10h, salle Émile."_s);
}

TEST(EmailMessageTest, SubjectFallsBackOnlyWhenTheFieldIsMissing) {
  // A missing Subject takes the fallback, but an empty one stays empty. A folded line is joined,
  // its line break and tab read as one space.
  EXPECT_EQ(parse("From: a@example.com\n\nbody", u"invite"_s).subject, u"invite"_s);
  EXPECT_EQ(parse("Subject:\nFrom: a@example.com\n\nbody", u"invite"_s).subject, QString());
  EXPECT_EQ(parse("Subject: Team\n\tmeeting\n\nbody").subject, u"Team meeting"_s);
}

TEST(EmailMessageTest, DataWithoutHeaderFieldsIsOnePlainText) {
  // Neither first line has the form of a header field, so all the data is body. The link ends
  // before the trailing spaces.
  for (const QByteArray& data : {QByteArray("Lunch on Friday\r\nhttps://a.example/x  "),
                                 QByteArray("no fields here\n\nhttps://a.example/x  ")}) {
    const EmailMessage message = parse(data);
    EXPECT_EQ(message.subject, u"fallback"_s);
    EXPECT_EQ(message.bodyText, QString::fromUtf8(data));  // neither trimmed nor normalised
    EXPECT_EQ(message.from, std::nullopt);
    EXPECT_EQ(message.sentDate, std::nullopt);
    EXPECT_EQ(linkStrings(message), QStringList{u"https://a.example/x"_s});
  }
}

TEST(EmailMessageTest, HtmlPartIsUsedOnlyWithoutAPlainOne) {
  const QByteArray both =
      "Content-Type: multipart/alternative; boundary=\"xx\"\n\n--xx\nContent-Type: text/plain\n\n Plain body \n"
      "--xx\nContent-Type: text/html\n\n<p>Html body</p>\n--xx--\n";
  // The plain part wins and is trimmed, and the HTML part is ignored.
  EXPECT_EQ(parse(both).bodyText, u"Plain body"_s);
  const QByteArray htmlOnly =
      "Content-Type: multipart/alternative; boundary=\"xx\"\n\n--xx\nContent-Type: text/html\n\n<p>Html "
      "body</p>\n--xx--\n";
  EXPECT_EQ(parse(htmlOnly).bodyText, u"Html body"_s);
}

TEST(EmailMessageTest, LastPartWithoutClosingLineIsLost) {
  const QByteArray data = "Content-Type: multipart/mixed; boundary=b\n\n--b\n\nfirst\n--b\n\nsecond\n";
  // "second" has no closing boundary after it, so it is dropped. The line end before "--b" belongs
  // to the boundary, not to "first".
  EXPECT_EQ(parse(data).bodyText, u"first"_s);
}

TEST(EmailMessageTest, ImagePartsNeedDataAndTakeTheirNameInOrder) {
  const QByteArray data =
      "Content-Type: multipart/mixed; boundary=b\n\n"
      "--b\nContent-Type: image/gif\nContent-Transfer-Encoding: base64\n\n\n"
      "--b\nContent-Type: Image/PNG; name=\"typed.png\"\nContent-Transfer-Encoding: base64\n\naGk=\n"
      "--b\nContent-Type: image/jpeg\nContent-ID: <=?utf-8?q?bild=C3=A9?=>\n\nraw\n"
      "--b\nContent-Type: image/jpeg\n\nnameless\n"
      "--b\nContent-Type: application/pdf; name=\"a.pdf\"\n\n%PDF\n"
      "--b--\n";
  // The gif's base64 body is empty, so it is skipped. "Image/PNG" matches in any case and takes
  // its name from the type. Without a name, the decoded Content-ID is used with its angle
  // brackets. With neither, the name is nullopt. The PDF is no image, and no part is text, so the
  // body is empty.
  const EmailMessage message = parse(data);
  EXPECT_EQ(message.imageAttachments, (QList<EmailImageAttachment>{{u"typed.png"_s, u"image/png"_s, "hi"},
                                                                   {u"<bildé>"_s, u"image/jpeg"_s, "raw"},
                                                                   {std::nullopt, u"image/jpeg"_s, "nameless"}}));
  EXPECT_EQ(message.bodyText, QString());
}

TEST(EmailMessageTest, OnlyDistinctWebLinksAreListed) {
  const QByteArray data =
      "Content-Type: multipart/alternative; boundary=b\n\n"
      "--b\nContent-Type: text/plain\n\nCall https://meet.example/1 or mail ann@example.com, ftp://files.example/x\n"
      "--b\nContent-Type: text/html\n\n<a href=\"https://meet.example/1\">join</a> <img "
      "src=\"http://cdn.example/p.gif\">\n"
      "--b--\n";
  // The mailto address and the ftp link are not web links. The repeated href is listed once, and
  // an img source counts as a link.
  EXPECT_EQ(linkStrings(parse(data)), (QStringList{u"https://meet.example/1"_s, u"http://cdn.example/p.gif"_s}));
}

TEST(EmailMessageTest, LinksOfLongTextsAreThoseOfTheWholeText) {
  // Links on both sides of every place a long text could be cut, one far
  // longer than any cut, and text without any white space to cut at.
  QString text;
  for (int row = 0; text.size() < 300'000; ++row) {
    // row % 700 repeats meeting addresses, so duplicates must be dropped consistently.
    text += u"Session %1 at https://meet.example.com/%2 or www.example.org/r%1 ann%1@example.com\n"_s.arg(row).arg(row %
                                                                                                                   700);
    // A single address of about 70 000 characters, longer than any part the text is read in.
    if (row == 900) text += u"https://long.example/"_s + QString(70'000, u'a') + u" "_s;
    // 80 000 characters with no white space, ending in a link glued to them.
    if (row == 1800) text += QString(80'000, u'b') + u"https://glued.example/x"_s + u"\n"_s;
  }
  QList<QUrl> expected;
  QSet<QString> seen;
  // Expected links are the distinct http and https links the detector finds in the whole text, in
  // order of first appearance.
  for (const QUrl& link : DataDetector().detectLinks(text)) {
    if ((link.scheme() == u"https" || link.scheme() == u"http") && !seen.contains(link.toString())) {
      seen.insert(link.toString());
      expected.append(link);
    }
  }
  // More than 1400 expected links make sure the comparison covers many cuts.
  ASSERT_GT(expected.size(), 1400);
  const QByteArray plain = "Content-Type: text/plain; charset=utf-8\r\n\r\n" + text.toUtf8();
  EXPECT_EQ(parse(plain).links, expected);
  const QByteArray html = "Content-Type: text/html; charset=utf-8\r\n\r\n<p>" + text.toUtf8() + "</p>";
  // The same text wrapped as HTML must give the same links.
  EXPECT_EQ(parse(html).links, expected);
}

// The markup's own links, read part by part, are those of the whole markup
// without its scripts and styles and with its references decoded.
TEST(EmailMessageTest, MarkupLinksOfLongMessagesAreThoseOfTheWholeMarkup) {
  // The stylesheet's url is markup, not shown text, and must not appear.
  QString html = u"<html><head><style>a { background: url(https://style.example/x) }</style></head><body>"_s;
  for (int row = 0; html.size() < 300'000; ++row) {
    // "&amp;" decodes to "&", while "&copy=2" stays as written because it sits before "=" in a
    // query.
    html += u"<p><a href=\"https://meet.example.com/s?id=%1&amp;lang=en&copy=2\">join</a> "_s.arg(row % 600);
    html += u"<img src=\"https://cdn.example/p%1.gif\"><script>track('https://script.example/%1')</script></p>\n"_s.arg(
        row % 300);
    // An 70 000-character href that ends in a reference.
    if (row == 700) html += u"<a href=\"https://long.example/"_s + QString(70'000, u'a') + u"&amp;x\">x</a>"_s;
  }
  html += u"</body></html>"_s;
  const DataDetector detector;
  WebLinks expected;
  // Expected links come from the converted text first, then from the markup without scripts and
  // styles, with its references decoded.
  expected.addFoundIn(htmlToText(html), detector);
  expected.addFoundIn(decodeCharacterReferences(removeScriptsAndStyles(html)), detector);
  ASSERT_GT(expected.links().size(), 900);
  const QList<QUrl> links = parse("Content-Type: text/html; charset=utf-8\r\n\r\n" + html.toUtf8()).links;
  EXPECT_EQ(links, expected.links());
  EXPECT_TRUE(std::ranges::none_of(links, [](const QUrl& link) { return link.host().startsWith(u"script."_s); }));
  // Shows the decoded query: id 5 with "&lang" and "&copy" kept literal.
  EXPECT_TRUE(links.contains(QUrl(u"https://meet.example.com/s?id=5&lang=en&copy=2"_s)));
}

TEST(EmailMessageTest, WhatIsReadOutlivesTheMessageBytes) {
  QByteArray data =
      "Content-Type: multipart/mixed; boundary=b\r\n\r\n"
      "--b\r\nContent-Type: text/plain\r\n\r\nLunch on Friday\r\n"
      "--b\r\nContent-Type: image/png; name=\"a.png\"\r\n\r\npicture\r\n"
      "--b\r\nContent-Type: application/pdf; name=\"t.pdf\"\r\nContent-Transfer-Encoding: 8bit\r\n\r\n%PDF\r\n"
      "--b--\r\n";
  const EmailMessage message = parse(data);
  // Overwriting the input after parsing shows that body, images and PDFs hold data of their own.
  data.fill('x');
  EXPECT_EQ(message.bodyText, u"Lunch on Friday"_s);
  EXPECT_EQ(message.imageAttachments,
            (QList<EmailImageAttachment>{{u"a.png"_s, u"image/png"_s, QByteArray("picture")}}));
  // The PDF is kept although its transfer encoding is "8bit", and its data is left unchanged.
  EXPECT_EQ(message.pdfAttachments, QList<QByteArray>{QByteArray("%PDF")});
}

TEST(EmailMessageTest, UnknownCharsetIsReadAsUtf8ThenLatin1) {
  // The bytes are tried as UTF-8 first, then fall back to Latin-1 when they are not valid UTF-8.
  EXPECT_EQ(parse("Content-Type: text/plain; charset=koi8-u\n\ncaf\xc3\xa9").bodyText, u"café"_s);
  EXPECT_EQ(parse("Content-Type: text/plain; charset=koi8-u\n\ncaf\xe9").bodyText, u"café"_s);
}

TEST(EmailMessageTest, QuotedPrintableBodyIsDecoded) {
  // The soft break joins the lines, and the invalid escape "=G1" is kept as written.
  EXPECT_EQ(parse("Content-Transfer-Encoding: quoted-printable\n\nHello=\r\nWorld =3D 1=41 =G1").bodyText,
            u"HelloWorld = 1A =G1"_s);
}

TEST(EmailMessageTest, EachLineEndIsOneLineFeed) {
  // Each case is sent as quoted-printable Latin-1. "\r" alone, "\n" alone and "\r\r\n" each count
  // as a single line end, but "\r\r" counts as two.
  const struct {
    QByteArray body;
    QString text;
  } cases[] = {
      {"one\r\ntwo\nthree\rfour", u"one\ntwo\nthree\nfour"_s},
      // Line ends converted twice: one line end each, and soft breaks still join.
      {"du 24 au 26 avr=\r\r\nil 2026\r\r\nSutton\r\r\n\r\r\nRen=E9e", u"du 24 au 26 avril 2026\nSutton\n\nRenée"_s},
      {"a\r\rb", u"a\n\nb"_s},
  };
  for (const auto& c : cases) {
    const QByteArray data =
        "Content-Type: text/plain; charset=iso-8859-1\r\nContent-Transfer-Encoding: quoted-printable\r\n\r\n" + c.body;
    EXPECT_EQ(parse(data).bodyText, c.text) << c.body.constData();
  }
}

// Wraps innermost in depth multipart levels, each level with its own boundary. b1 is the
// outermost, and depth 0 returns innermost unchanged.
QByteArray nestedMultiparts(int depth, const QByteArray& innermost) {
  QByteArray data = innermost;
  for (int level = depth; level > 0; --level) {
    const QByteArray boundary = "b" + QByteArray::number(level);
    data = "Content-Type: multipart/mixed; boundary=" + boundary + "\r\n\r\n--" + boundary + "\r\n" + data + "\r\n--" +
           boundary + "--";
  }
  return data;
}

QByteArray nestedMessages(int depth, const QByteArray& innermost) {
  // Each repeated header opens a message/rfc822 body holding the next level.
  return QByteArray("Content-Type: message/rfc822\n\n").repeated(depth) + innermost;
}

TEST(EmailMessageTest, DeepNestingStopsAtTheCapWithoutExhaustingTheStack) {
  const QByteArray text = "Content-Type: text/plain\r\n\r\nDeep text";
  const int cap = EmailMessage::maximumNestingDepth;
  // At exactly the cap the text is still found, and one level more yields no body. At 1000 or
  // 20000 levels the parse must still return.
  EXPECT_EQ(parse(nestedMultiparts(cap, text)).bodyText, u"Deep text"_s);
  EXPECT_EQ(parse(nestedMultiparts(cap + 1, text)).bodyText, QString());
  EXPECT_EQ(parse(nestedMultiparts(1000, text)).bodyText, QString());
  const QByteArray message = "Content-Type: text/plain\n\nDeep text";
  EXPECT_EQ(parse(nestedMessages(cap, message)).bodyText, u"Deep text"_s);
  EXPECT_EQ(parse(nestedMessages(cap + 1, message)).bodyText, QString());
  EXPECT_EQ(parse(nestedMessages(20000, message)).bodyText, QString());
}

// A Content-Type without a subtype, or one that cannot be parsed, means text/plain.
TEST(EmailMessageTest, UnparsableContentTypesAreReadAsPlainText) {
  // A bare major type, a missing type, a quoted value or a space instead of "/" all fall back to
  // text/plain.
  for (const QByteArray& type : {QByteArray("text"), QByteArray("text/"), QByteArray(";charset=utf-8"),
                                 QByteArray("\"text/plain\""), QByteArray("text plain")}) {
    const EmailMessage message = parse("Subject: Lunch\nContent-Type: " + type + "\n\nFriday at noon\n");
    EXPECT_EQ(message.bodyText, u"Friday at noon"_s) << type.constData();
  }
}

TEST(EmailMessageTest, ReadsCalendarPartsMarkupAndPdfsInPartOrder) {
  const QByteArray data =
      "Subject: Invitation\nContent-Type: multipart/mixed; boundary=b\n\n"
      "--b\nContent-Type: text/html; charset=utf-8\n\n"
      "<script type=\"application/ld+json\">{\"@context\":\"http://schema.org\",\"@type\":\"Event\",\"name\":"
      "\"From markup\"}</script>"
      "<p>Come by</p><a href=\"https://zoom.us/j/1\">Join&nbsp;meeting</a>\n"
      "--b\nContent-Type: application/octet-stream; name=\"invite.ics\"\nContent-Transfer-Encoding: base64\n\n" +
      QByteArray("BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nSUMMARY:From calendar\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n")
          .toBase64() +
      "\n--b\nContent-Type: application/pdf; name=ticket.pdf\n\n%PDF-1.4 stub\n--b--\n";
  const EmailMessage message = parse(data);
  // The calendar part's event is listed before the markup's JSON-LD event, although the calendar
  // part comes second.
  ASSERT_EQ(message.statedEvents.size(), 2);
  EXPECT_EQ(message.statedEvents[0].title, u"From calendar"_s);
  EXPECT_EQ(message.statedEvents[1].title, u"From markup"_s);
  EXPECT_EQ(message.pdfAttachments, QList<QByteArray>{"%PDF-1.4 stub"});
  // "&nbsp;" in the link's words becomes a plain space.
  EXPECT_EQ(message.linkTexts.value(u"https://zoom.us/j/1"_s), u"Join meeting"_s);
  // The markup's vocabulary address is no link of the message.
  EXPECT_EQ(linkStrings(message), QStringList{u"https://zoom.us/j/1"_s});
}

TEST(EmailMessageTest, CalendarOnlyMessageTellsItsDescription) {
  const QByteArray data =
      "Subject: Sync\nContent-Type: text/calendar; method=REQUEST\n\n"
      "BEGIN:VCALENDAR\nBEGIN:VEVENT\nSUMMARY:Sync\nDESCRIPTION:Bring the Q1 numbers.\\nRoom 4\nEND:VEVENT\n"
      "END:VCALENDAR\n";
  // With no text part, the body is the event's DESCRIPTION, its escaped "\n" turned into a line
  // break.
  EXPECT_EQ(parse(data).bodyText, u"Bring the Q1 numbers.\nRoom 4"_s);
}

TEST(EmailMessageTest, ReplyKeepsItsHistoryApartAndAttachedMessagesReadLikeForwards) {
  // The attribution line and the "> " quote marks are removed. The quoted lines become
  // quotedHistory, apart from the body.
  const EmailMessage reply = parse("Subject: Re: Lunch\n\nThursday then.\n\nOn Mon, Ann wrote:\n> Wednesday?\n");
  EXPECT_EQ(reply.bodyText, u"Thursday then."_s);
  EXPECT_EQ(reply.quotedHistory, u"Wednesday?"_s);

  const EmailMessage attached = parse(
      "Subject: see attached\nContent-Type: multipart/mixed; boundary=b\n\n--b\n\nFYI\n"
      "--b\nContent-Type: message/rfc822\n\nSubject: =?UTF-8?Q?Caf=C3=A9_tasting?=\n\nFriday 6pm\n--b--\n");
  // The attached message's decoded subject and body follow the outer text, separated by blank
  // lines, like a forward.
  EXPECT_EQ(attached.bodyText, u"FYI\n\nCaf\u00e9 tasting\n\nFriday 6pm"_s);
}

TEST(EmailMessageTest, SentInstantComesFromTheDateHeader) {
  // All three dates name 15:00 UTC on the same day: 10:00 at -0500 and 16:00 at +0100. A zone
  // comment in parentheses, a missing weekday and a missing seconds field are all accepted.
  const std::pair<QByteArray, std::optional<Instant>> cases[] = {
      {"Thu, 05 Mar 2026 10:00:00 -0500", 1772722800},
      {"Thu, 5 Mar 2026 15:00:00 +0000 (UTC)", 1772722800},
      {"5 Mar 2026 16:00 +0100", 1772722800},
      {"yesterday", std::nullopt},
  };
  for (const auto& [date, expected] : cases) {
    EXPECT_EQ(parse("Subject: x\nDate: " + date + "\n\nbody").sentInstant(), expected) << date.constData();
  }
  // Without a Date field there is no instant.
  EXPECT_EQ(parse("Subject: x\n\nbody").sentInstant(), std::nullopt);
}

}  // namespace
}  // namespace quorbel
