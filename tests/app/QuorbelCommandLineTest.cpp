/*
 * Runs the quorbel program as a child process through testing::runQuorbel and checks its exit
 * status, standard output and standard error. It covers the top-level command-line rules: help and
 * version text, rejected arguments, and how a reference time given without an offset is read.
 */
#include "QuorbelProcess.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

TEST(QuorbelCommandLineTest, HelpAndVersionPrintToStandardOutputAndSucceed) {
  // Each row gives the arguments, the text standard output must begin with, and a further option
  // or phrase that must appear somewhere in it. Help is asked for both on its own and after a
  // subcommand, even after a file name.
  struct Case {
    QStringList arguments;
    QString outputStart;
    QString mentioned;  // what the text must name
  };
  const Case cases[] = {
      {{u"--help"_qs}, u"Usage: "_qs, u"quorbel extract [--now ISO8601]"_qs},
      {{u"-h"_qs}, u"Usage: "_qs, u"--version"_qs},
      {{u"--version"_qs}, u"quorbel 0.1.0\n"_qs, QString()},
      {{u"extract"_qs, u"--help"_qs}, u"Usage: quorbel extract [--now ISO8601]"_qs, u"--time-zone <IANA-ID>"_qs},
      {{u"extract"_qs, u"sample.txt"_qs, u"-h"_qs}, u"Usage: quorbel extract "_qs, u"--format <json|ics>"_qs},
      {{u"add"_qs, u"--help"_qs}, u"Usage: quorbel add "_qs, u"--calendar <ID>"_qs},
      {{u"calendars"_qs, u"--help"_qs}, u"Usage: quorbel calendars"_qs, u"--help"_qs},
      {{u"extract"_qs, u"--version"_qs}, u"quorbel 0.1.0\n"_qs, QString()},
      {{u"calendars"_qs, u"--version"_qs}, u"quorbel 0.1.0\n"_qs, QString()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(u' ').toStdString());
    const testing::ProgramRun run = testing::runQuorbel(c.arguments);
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(u'\n').toStdString();
    const QString output = QString::fromUtf8(run.output);
    EXPECT_TRUE(output.startsWith(c.outputStart)) << output.toStdString();
    // The version rows leave mentioned empty, so for them only the start of the text is checked.
    EXPECT_TRUE(output.contains(c.mentioned)) << output.toStdString();
  }
}

TEST(QuorbelCommandLineTest, UnknownOptionsAndMissingFilesAreErrors) {
  // An unknown option and a file that does not exist, both given without a subcommand, must each
  // end with status 2, print nothing on standard output and explain on standard error.
  for (const QStringList& arguments : {QStringList{u"--colour"_qs}, QStringList{u"no-such-invitation.png"_qs}}) {
    SCOPED_TRACE(arguments.join(u' ').toStdString());
    const testing::ProgramRun run = testing::runQuorbel(arguments);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.output.isEmpty());
    EXPECT_FALSE(run.errors.isEmpty());
  }
}

TEST(QuorbelCommandLineTest, ReferenceWithoutAnOffsetIsAWallTimeInTheRequestedZone) {
  // 23:30 in Auckland is still Monday there, while in UTC it is already Tuesday midday.
  const testing::ProgramRun run = testing::runQuorbel(
      {u"extract"_qs, u"--offline"_qs, u"--now=2025-03-03T23:30:00"_qs, u"--time-zone=Pacific/Auckland"_qs, u"-"_qs},
      "Dentist\ntomorrow at 9am");
  ASSERT_EQ(run.status, 0) << run.errors.join(u'\n').toStdString();
  // The whole of standard output is parsed as one JSON document, so the single input must yield
  // exactly one object.
  const QJsonObject result = QJsonDocument::fromJson(run.output).object();
  EXPECT_EQ(result["start"].toString(), u"2025-03-04T09:00:00+13:00"_qs);
  EXPECT_EQ(result["timeZone"].toString(), u"Pacific/Auckland"_qs);
}

}  // namespace
}  // namespace quorbel
