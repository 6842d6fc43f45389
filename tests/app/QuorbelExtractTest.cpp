/*
 * Drives quorbel extract as a child process and checks the JSON lines it prints, one per input
 * read successfully, together with its exit status and its error lines. runExtract prepends the
 * subcommand and parses each non-empty output line into an Outcome; most tests go through it, and
 * one calls testing::runQuorbel directly so it can set the environment. Inputs cover plain text,
 * standard input, screenshots, generated images, email messages and PDF tickets. The failure tests
 * show two behaviours: a bad option ends the run before any input is read, while a failing input
 * is reported, the remaining inputs are still processed, and the run ends with status 2.
 */
#include "QuorbelProcess.h"

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorbel {
namespace {

struct Outcome {
  // Starts at -1, which no process status uses, but runExtract always overwrites it with the run's
  // status.
  int status = -1;
  QList<QJsonObject> results;  // one per line of standard output
  QStringList errors;          // lines of standard error
};

// The folder, when given, is the working folder, so relative names resolve inside it.
Outcome runExtract(const QStringList& arguments, const QByteArray& input = {}, const QString& folder = {}) {
  const testing::ProgramRun program = testing::runQuorbel(QStringList{u"extract"_qs} + arguments, input, folder);
  Outcome run{program.status, {}, program.errors};
  // The trailing newline leaves an empty last piece after the split, which is skipped.
  for (const QByteArray& line : program.output.split('\n')) {
    if (line.isEmpty()) continue;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    // A line that is not JSON is recorded as a non-fatal failure and still appended as an empty
    // object, so the counts in the calling test stay comparable.
    EXPECT_EQ(error.error, QJsonParseError::NoError) << line.toStdString();
    run.results.append(document.object());
  }
  return run;
}

// Adjacent string literals join the build-supplied folder macro and the file name into one path.
const QString sample = QStringLiteral(QUORBEL_SAMPLES_DIR "/invitation.txt");
const QString testData = QStringLiteral(QUORBEL_TEST_DATA_DIR);

TEST(QuorbelExtractTest, SampleInvitationBecomesADraftWithProvenance) {
  const Outcome run =
      runExtract({u"--now"_qs, u"2025-03-01T12:00:00Z"_qs, u"--time-zone"_qs, u"America/Los_Angeles"_qs, sample});
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  ASSERT_EQ(run.results.size(), 1);
  const QJsonObject result = run.results.first();
  EXPECT_EQ(result["file"].toString(), sample);
  EXPECT_EQ(result["title"].toString(), u"Quarterly Planning Review"_qs);
  EXPECT_EQ(result["start"].toString(), u"2025-03-04T10:00:00-08:00"_qs);
  EXPECT_EQ(result["end"].toString(), u"2025-03-04T11:30:00-08:00"_qs);
  // toBool(true) makes a missing key read as true, so this check fails when allDay is absent
  // instead of passing as false. The same holds for createTeamsMeeting.
  EXPECT_EQ(result["allDay"].toBool(true), false);
  EXPECT_EQ(result["timeZone"].toString(), u"America/Los_Angeles"_qs);
  EXPECT_EQ(result["location"].toString(), u"Harbor Conference Center, Room 4B"_qs);
  EXPECT_TRUE(result["url"].toString().startsWith(u"https://teams.microsoft.com/l/meetup-join/"_qs));
  EXPECT_EQ(result["createTeamsMeeting"].toBool(true), false);
  EXPECT_TRUE(result["notes"].toString().startsWith(u"Quarterly Planning Review\n"_qs));

  const QJsonObject sources = result["sources"].toObject();
  EXPECT_EQ(sources["title"].toObject(),
            (QJsonObject{{"source", "heuristic"}, {"label", "prominent line"}, {"text", "Quarterly Planning Review"}}));
  // Each filled field records where its value came from. The start comes from the date parser with
  // a confidence above 0.9, and the notes carry no source entry.
  EXPECT_EQ(sources["start"].toObject()["source"].toString(), u"chrono"_qs);
  EXPECT_GT(sources["start"].toObject()["confidence"].toDouble(), 0.9);
  EXPECT_EQ(sources["location"].toObject()["label"].toString(), u"location"_qs);
  EXPECT_EQ(sources["url"].toObject()["source"].toString(), u"dataDetector"_qs);
  EXPECT_FALSE(sources.contains(u"notes"_qs));
  EXPECT_FALSE(result["alternatives"].toArray().isEmpty());
  // A text input reports its line count with full confidence, since no recognition was involved.
  EXPECT_EQ(result["document"].toObject(), (QJsonObject{{"lines", 29}, {"averageConfidence", 1}}));
}

// A text needs neither recognition, nor the PDF reader, nor the network, nor
// the desktop's calendars: their large libraries stay unloaded, which is most
// of what a cold start would otherwise spend.
TEST(QuorbelExtractTest, TextLoadsNoneOfTheLibrariesOnlyOtherSourcesNeed) {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // LD_DEBUG=files makes the dynamic loader report each library it loads on standard error, which
  // the test reads below.
  environment.insert(u"LD_DEBUG"_qs, u"files"_qs);
  const testing::ProgramRun run = testing::runQuorbel({u"extract"_qs, u"--offline"_qs, sample}, {}, {}, environment);
  ASSERT_EQ(run.status, 0);
  const QString loaded = run.errors.join(u'\n');
  // This guards that the loader's report appeared at all. Without it, the absence checks below
  // would pass for any run.
  ASSERT_TRUE(loaded.contains(u"libQt6Core"_qs)) << "the loader reported no files";
  for (const QString& library : {u"quorbel_tesseract"_qs, u"libtesseract"_qs, u"quorbel_pdf"_qs, u"libpoppler"_qs,
                                u"quorbel_http"_qs, u"libcurl"_qs, u"quorbel_eds"_qs, u"libecal"_qs}) {
    EXPECT_FALSE(loaded.contains(library)) << library.toStdString();
  }
}

TEST(QuorbelExtractTest, StandardInputIsText) {
  const Outcome run = runExtract({u"--now=2025-03-03T09:00:00+00:00"_qs, u"--time-zone=Europe/Berlin"_qs, u"-"_qs},
                                 "Piano lesson\n\nTomorrow at 7pm");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.results.size(), 1);
  // Standard input is read when the argument is "-", and that same name is reported as the file.
  EXPECT_EQ(run.results[0]["file"].toString(), u"-"_qs);
  EXPECT_EQ(run.results[0]["title"].toString(), u"Piano lesson"_qs);
  EXPECT_EQ(run.results[0]["start"].toString(), u"2025-03-04T19:00:00+01:00"_qs);
  // operator[] yields Undefined for a missing key, so comparing with Null checks that location is
  // present as an explicit null.
  EXPECT_EQ(run.results[0]["location"], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(run.results[0]["url"], QJsonValue(QJsonValue::Null));
}

// A stated length sets the end when the text gives none; a stated end stays.
TEST(QuorbelExtractTest, StatedLengthEndsTheDraftWithoutAStatedEnd) {
  // Reference time is 09:00 UTC on a Monday, and the zone is Berlin at +01:00. The 30 min and 20
  // minutes rows set the end from the stated length. The stated 17:00 end wins over "10 min". "15
  // minutes early" is not read as a length, so the end falls back to one hour after 19:00.
  const struct {
    QByteArray text;
    QString start;
    QString end;
  } cases[] = {
      {"Intro call (30 min)\nFriday at 11am", u"2025-03-07T11:00:00+01:00"_qs, u"2025-03-07T11:30:00+01:00"_qs},
      {"Fire drill Wednesday at 10:00. It takes about 20 minutes.", u"2025-03-05T10:00:00+01:00"_qs,
       u"2025-03-05T10:20:00+01:00"_qs},
      {"Workshop Friday 14:00-17:00, a 10 min walk from the station", u"2025-03-07T14:00:00+01:00"_qs,
       u"2025-03-07T17:00:00+01:00"_qs},
      {"Dinner Friday at 19:00, please arrive 15 minutes early", u"2025-03-07T19:00:00+01:00"_qs,
       u"2025-03-07T20:00:00+01:00"_qs},
  };
  for (const auto& c : cases) {
    const Outcome run =
        runExtract({u"--now=2025-03-03T09:00:00+00:00"_qs, u"--time-zone=Europe/Berlin"_qs, u"-"_qs}, c.text);
    ASSERT_EQ(run.status, 0) << c.text.toStdString();
    ASSERT_EQ(run.results.size(), 1);
    EXPECT_EQ(run.results[0]["start"].toString(), c.start) << c.text.toStdString();
    EXPECT_EQ(run.results[0]["end"].toString(), c.end) << c.text.toStdString();
  }
}

TEST(QuorbelExtractTest, BlankInputGivesTheUntitledDraft) {
  // Whitespace-only input still yields one draft rather than an error, with no time, no sources
  // and zero lines at zero confidence.
  const Outcome run = runExtract({u"-"_qs}, " \n\n ");
  ASSERT_EQ(run.status, 0);
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_EQ(run.results[0]["title"].toString(), u"Untitled Event"_qs);
  EXPECT_EQ(run.results[0]["start"], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(run.results[0]["sources"].toObject(), QJsonObject());
  EXPECT_EQ(run.results[0]["document"].toObject(), (QJsonObject{{"lines", 0}, {"averageConfidence", 0}}));
}

TEST(QuorbelExtractTest, FailingInputsAreReportedAndTheOthersStillProcessed) {
  QTemporaryDir folder;
  const QString missing = folder.filePath(u"missing.txt"_qs);
  const QString missingMessage = folder.filePath(u"missing.eml"_qs);
  const Outcome run =
      runExtract({sample, missing, missingMessage, testData + u"/latin1.txt"_qs, folder.path(), sample});
  // One failed input is enough for status 2, even though the other inputs printed results.
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.results.size(), 2);
  EXPECT_EQ(run.results[1]["file"].toString(), sample);
  // The .eml name sends the missing file to the email reader, whose message differs from the plain
  // "could not be read" given to the .txt file and to the folder.
  EXPECT_EQ(run.errors,
            (QStringList{
                u"quorbel extract: "_qs + missing + u": could not be read"_qs,
                u"quorbel extract: "_qs + missingMessage + u": Could not read email: No such file or directory"_qs,
                u"quorbel extract: "_qs + testData + u"/latin1.txt: is not UTF-8 text"_qs,
                u"quorbel extract: "_qs + folder.path() + u": could not be read"_qs,
            }));
}

TEST(QuorbelExtractTest, InputsThatWouldBlockOrFillMemoryAreRefusedInOneLine) {
  QTemporaryDir folder;
  // A FIFO with a .txt name has to be refused by its file type, not its name, or opening it would
  // wait for a writer.
  const QString fifo = folder.filePath(u"invitation.txt"_qs);
  ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
  const QString big = folder.filePath(u"big.txt"_qs);
  // One byte over the 64 MiB text limit: 67108865 bytes.
  const QByteArray overLimit(64 * 1024 * 1024 + 1, 'a');
  QFile bigFile(big);
  ASSERT_TRUE(bigFile.open(QIODevice::WriteOnly));
  ASSERT_EQ(bigFile.write(overLimit), overLimit.size());
  bigFile.close();
  const QString oversized = testData + u"/oversized.png"_qs;

  // /dev/zero never ends, so it too has to be refused as a non-regular file and not read. The
  // image is refused from its stated dimensions. Only the sample at the end yields a result.
  const Outcome run = runExtract({fifo, u"/dev/zero"_qs, big, oversized, sample});
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_EQ(run.errors,
            (QStringList{
                u"quorbel extract: "_qs + fifo + u": is not a regular file"_qs,
                u"quorbel extract: /dev/zero: is not a regular file"_qs,
                u"quorbel extract: "_qs + big + u": is too large: a text may have at most 64 MB"_qs,
                u"quorbel extract: "_qs + oversized + u": is an image too large to decode: 17000 × 17000 pixels"_qs,
            }));

  // The size limit also applies to standard input, which cannot be refused by file type.
  const Outcome piped = runExtract({u"-"_qs}, overLimit);
  EXPECT_EQ(piped.status, 2);
  EXPECT_EQ(piped.errors, QStringList{u"quorbel extract: -: is too large: a text may have at most 64 MB"_qs});
}

TEST(QuorbelExtractTest, BadOptionsAreNamedAndNothingIsProcessed) {
  // Each row must give exactly one error line and no result, even when a readable sample is
  // listed. A missing value is caught when --now is the last argument, and an option with no
  // inputs reports "no input files".
  const std::pair<QStringList, QString> cases[] = {
      {{u"--colour"_qs, sample}, u"quorbel extract: --colour: unknown option"_qs},
      {{sample, u"--now"_qs}, u"quorbel extract: --now: needs a value"_qs},
      {{u"--now"_qs, u"next week"_qs, sample}, u"quorbel extract: next week: is not an ISO 8601 date and time"_qs},
      {{u"--time-zone=Mars/Olympus"_qs, sample}, u"quorbel extract: Mars/Olympus: is not a known IANA time zone"_qs},
      {{u"--format"_qs, u"xml"_qs, sample}, u"quorbel extract: xml: is not an output format"_qs},
      {{u"--offline"_qs}, u"quorbel extract: no input files"_qs},
  };
  for (const auto& [arguments, error] : cases) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const Outcome run = runExtract(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.results.isEmpty());
    EXPECT_EQ(run.errors, QStringList{error});
  }
}

TEST(QuorbelExtractTest, OptionsEndAtTheDoubleDash) {
  QTemporaryDir folder;
  // The file is literally named --offline, created in the temporary folder, which runExtract uses
  // as the working folder.
  const QString dashed = folder.filePath(u"--offline"_qs);
  QFile file(dashed);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("Picnic in the park");
  file.close();
  // The first --offline is an option. After "--", the same text is a file name and resolves to the
  // file written above.
  const Outcome run = runExtract({u"--offline"_qs, u"--"_qs, u"--offline"_qs}, {}, folder.path());
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_EQ(run.results[0]["title"].toString(), u"Picnic in the park"_qs);
}

TEST(QuorbelExtractTest, MeetingLinksAreResolvedUnlessOffline) {
  // A wrapped link carries its target, so resolving it makes no request.
  const QByteArray text = "Design sync\nJoin: https://gateway.example.com/l?url=https%3A%2F%2Fzoom.us%2Fj%2F555\n";
  const Outcome online = runExtract({u"-"_qs}, text);
  // Online, the link is unwrapped from its url query parameter and labelled as resolved. Offline,
  // it stays as written, sourced from the data detector.
  const Outcome offline = runExtract({u"--offline"_qs, u"-"_qs}, text);
  ASSERT_EQ(online.results.size(), 1);
  ASSERT_EQ(offline.results.size(), 1);
  EXPECT_EQ(online.results[0]["url"].toString(), u"https://zoom.us/j/555"_qs);
  EXPECT_EQ(online.results[0]["sources"].toObject()["url"].toObject()["label"].toString(), u"resolved meeting link"_qs);
  EXPECT_EQ(offline.results[0]["url"].toString(),
            u"https://gateway.example.com/l?url=https%3A%2F%2Fzoom.us%2Fj%2F555"_qs);
  EXPECT_EQ(offline.results[0]["sources"].toObject()["url"].toObject()["source"].toString(), u"dataDetector"_qs);
}

const QString screenshots = QStringLiteral(QUORBEL_SCREENSHOTS_DIR);

TEST(QuorbelExtractTest, ScreenshotIsRecognisedAndBecomesADraft) {
  const QString screenshot = screenshots + u"/01-email-zoom-light.png"_qs;
  const Outcome run = runExtract(
      {u"--offline"_qs, u"--now=2024-03-01T12:00:00Z"_qs, u"--time-zone=America/Los_Angeles"_qs, screenshot});
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  ASSERT_EQ(run.results.size(), 1);
  const QJsonObject result = run.results.first();
  EXPECT_EQ(result["file"].toString(), screenshot);
  EXPECT_EQ(result["start"].toString(), u"2024-03-12T10:00:00-07:00"_qs);
  EXPECT_EQ(result["end"].toString(), u"2024-03-12T11:00:00-07:00"_qs);
  EXPECT_EQ(result["location"].toString(), u"Room 4B, 500 Howard Street, San Francisco"_qs);
  EXPECT_EQ(result["url"].toString(), u"https://northwind.zoom.us/j/85512345678"_qs);
  EXPECT_TRUE(result["notes"].toString().contains(u"Join Zoom Meeting\nhttps://northwind.zoom.us/j/85512345678\n"_qs));
  const QJsonObject document = result["document"].toObject();
  EXPECT_EQ(document["lines"].toInt(), 14);
  // Recognition confidence is checked against a lower bound only, since recognised text is not
  // read with certainty.
  EXPECT_GT(document["averageConfidence"].toDouble(), 0.65);
}

TEST(QuorbelExtractTest, ImageWithoutTextGivesTheUntitledDraft) {
  QTemporaryDir folder;
  const QString blank = folder.filePath(u"blank.jpg"_qs);
  // A 320 by 200 all-white image; QImage::save picks JPEG from the .jpg suffix.
  QImage white(320, 200, QImage::Format_RGB32);
  white.fill(Qt::white);
  ASSERT_TRUE(white.save(blank));
  const Outcome run = runExtract({u"--offline"_qs, blank});
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_EQ(run.results[0]["title"].toString(), u"Untitled Event"_qs);
  EXPECT_EQ(run.results[0]["start"], QJsonValue(QJsonValue::Null));
  EXPECT_EQ(run.results[0]["notes"].toString(), QString());
  // An image with no recognised text is not an error: it gives the same untitled draft as blank
  // text, with empty notes.
  EXPECT_EQ(run.results[0]["document"].toObject(), (QJsonObject{{"lines", 0}, {"averageConfidence", 0}}));
}

TEST(QuorbelExtractTest, UndecodableImageIsNamedAndTheOthersStillProcessed) {
  const QString broken = testData + u"/truncated.png"_qs;
  const Outcome run = runExtract({u"--offline"_qs, broken, sample});
  // Standing alone, an undecodable image is an error, unlike the same image inside an email
  // message below.
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_EQ(run.results[0]["file"].toString(), sample);
  // The image decoder may add lines of its own.
  EXPECT_TRUE(run.errors.contains(u"quorbel extract: "_qs + broken + u": is not an image that can be decoded"_qs))
      << run.errors.join(u'\n').toStdString();
}

// Splits the encoded text into 76-character lines, each ending in CRLF as MIME base64 bodies use.
// For example, 100 encoded characters become a 76-character line and a 24-character line; empty
// data gives an empty result.
QByteArray base64Lines(const QByteArray& data) {
  QByteArray lines;
  const QByteArray encoded = data.toBase64();
  for (qsizetype at = 0; at < encoded.size(); at += 76) lines += encoded.mid(at, 76) + "\r\n";
  return lines;
}

QByteArray fileBytes(const QString& path) {
  QFile file(path);
  // EXPECT rather than ASSERT, because a fatal Google Test assertion can only be used in a
  // function returning void.
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
  return file.readAll();
}

TEST(QuorbelExtractTest, EmailMessageIsReadWithTheTextOfItsPictures) {
  // No subject, so the file's name stands in; the first picture cannot be
  // decoded and is skipped, the second is a real screenshot of the event.
  QTemporaryDir folder;
  // The message has no Subject header, so the title is taken from this file name without its
  // extension.
  const QString path = folder.filePath(u"Jazz night.eml"_qs);
  QFile message(path);
  ASSERT_TRUE(message.open(QIODevice::WriteOnly));
  // Three MIME parts in order: a plain-text body, the truncated image, then the real screenshot.
  message.write(
      "From: Tom <tom@example.org>\r\nMIME-Version: 1.0\r\n"
      "Content-Type: multipart/mixed; boundary=\"b1\"\r\n\r\n"
      "--b1\r\nContent-Type: text/plain; charset=utf-8\r\n\r\nHi all,\r\n\r\nshall we go?\r\n"
      "--b1\r\nContent-Type: image/png\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
      base64Lines(fileBytes(testData + u"/truncated.png"_qs)) +
      "--b1\r\nContent-Type: image/png; name=\"banner.png\"\r\nContent-Transfer-Encoding: base64\r\n\r\n" +
      base64Lines(fileBytes(screenshots + u"/05-event-page-banner.png"_qs)) + "--b1--\r\n");
  message.close();

  const Outcome run =
      runExtract({u"--offline"_qs, u"--now=2024-05-01T12:00:00Z"_qs, u"--time-zone=Europe/London"_qs, path});
  // Status 0 shows that the undecodable picture inside a message is skipped rather than reported
  // as a failed input.
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  ASSERT_EQ(run.results.size(), 1);
  const QJsonObject result = run.results.first();
  EXPECT_EQ(result["title"].toString(), u"Jazz night"_qs);
  EXPECT_EQ(result["start"].toString(), u"2024-06-08T19:00:00+01:00"_qs);
  EXPECT_EQ(result["end"].toString(), u"2024-06-08T21:30:00+01:00"_qs);
  EXPECT_EQ(result["url"].toString(), u"https://www.eventbrite.com/e/summer-jazz-night-tickets-891234567"_qs);
  const QString notes = result["notes"].toString();
  // Notes begin with the title, then the From header, then the body text.
  EXPECT_TRUE(notes.startsWith(u"Jazz night\n\nFrom: Tom <tom@example.org>\n\nHi all,"_qs)) << notes.toStdString();
  // Exactly one "Image text:" section, because only the second picture yielded text.
  EXPECT_EQ(notes.count(u"Image text:"_qs), 1);
  EXPECT_TRUE(notes.contains(u"Riverside Arts Centre, 21 Quay Street, Bristol"_qs));
}

TEST(QuorbelExtractTest, PdfTicketIsReadAndALockedOneIsNamed) {
  const QString ticket = QStringLiteral(QUORBEL_PDF_FIXTURES_DIR "/text_ticket.pdf");
  const QString locked = QStringLiteral(QUORBEL_PDF_FIXTURES_DIR "/encrypted_ticket.pdf");
  const Outcome run = runExtract(
      {u"--offline"_qs, u"--now=2026-03-09T09:00:00-04:00"_qs, u"--time-zone=America/New_York"_qs, locked, ticket});
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.results.size(), 1);
  EXPECT_TRUE(run.results[0]["notes"].toString().startsWith(u"Riverside Jazz Night\nSaturday, March 21, 2026"_qs));
  EXPECT_EQ(run.results[0]["start"].toString(), u"2026-03-21T19:30:00-04:00"_qs);
  EXPECT_EQ(run.errors,
            QStringList{u"quorbel extract: "_qs + locked +
                        u": is not a PDF document that can be read: Quorbel could not read the PDF document "
                        "because it is protected by a password."_qs});
}

}  // namespace
}  // namespace quorbel
