/*
 * End-to-end tests of the review command. One starts it on a virtual desktop with three files, one
 * of them missing, and closes its windows by key. The others run it with no display in the
 * environment, checking the single error line and that help and version still answer.
 */
#include "QuorbelProcess.h"
#include "TestDesktop.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace quorbel::testing {
namespace {

// Upper bound for each wait on the program or its windows on the test desktop.
constexpr int windowMilliseconds = 20'000;

// Answers the file's full path; the QFile closes when it leaves scope, so the contents are on disk
// before the program reads them.
QString writeFile(const QTemporaryDir& folder, const QString& name, const QByteArray& contents) {
  QFile file(folder.filePath(name));
  EXPECT_TRUE(file.open(QIODevice::WriteOnly));
  file.write(contents);
  return file.fileName();
}

// One window per input that could be read, and the run ends with the last one
// closed by the user, reporting the input that failed.
TEST(QuorbelReviewTest, OpensAWindowPerInputAndEndsWhenTheLastCloses) {
  const std::unique_ptr<TestDesktop> desktop = TestDesktop::start(TestDesktop::Tray::none);
  ASSERT_TRUE(desktop);
  QTemporaryDir files;
  const QString planning = writeFile(files, "planning.txt", "Quarterly planning\nThursday, March 12 at 2pm\n");
  const QString lunch = writeFile(files, "lunch.txt", "Team lunch on Friday at noon at Harbor Cafe\n");
  QProcess& review =
      desktop->launch(QUORBEL_EXECUTABLE, {"review", "--offline", "--now", "2026-03-09T09:00:00-04:00", "--time-zone",
                                           "America/New_York", planning, files.filePath("missing.txt"), lunch});

  // Two inputs could be read, so two windows are expected; on failure the program's standard error
  // is shown.
  ASSERT_TRUE(review.waitForStarted(windowMilliseconds));
  ASSERT_EQ(desktop->waitForWindows("Review Event", 2, windowMilliseconds), 2)
      << review.readAllStandardError().toStdString();
  // A short wait that must time out: the program has to stay running while both windows are open.
  EXPECT_FALSE(review.waitForFinished(500)) << "the run ended with its windows open";
  // One window id per line for each visible window titled exactly Review Event; each is focused
  // before Escape so the key reaches that window.
  const QList<QByteArray> windows =
      desktop->xdotool({"search", "--onlyvisible", "--name", "^Review Event$"}).trimmed().split('\n');
  for (const QByteArray& window : windows) {
    desktop->xdotool({"windowfocus", "--sync", QString::fromLatin1(window), "key", "Escape"});
  }
  ASSERT_TRUE(review.waitForFinished(windowMilliseconds)) << "the run outlived its windows";
  EXPECT_EQ(review.exitStatus(), QProcess::NormalExit);
  // Exit code 2 is expected because one input was missing, even though the other two were
  // reviewed.
  EXPECT_EQ(review.exitCode(), 2);
  const QString errors = QString::fromUtf8(review.readAllStandardError());
  EXPECT_TRUE(errors.contains("quorbel review: ") && errors.contains("missing.txt")) << errors.toStdString();
}

QProcessEnvironment withoutDisplay() {
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  // With all three removed, Qt finds no platform in the environment, which is the state the next
  // two tests rely on.
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) environment.remove(name);
  return environment;
}

TEST(QuorbelReviewTest, WithoutADisplayItSaysSoInOneLine) {
  const ProgramRun run = runQuorbel({"review", "-"}, "Lunch at noon", {}, withoutDisplay());
  EXPECT_EQ(run.status, 2);
  ASSERT_EQ(run.errors.size(), 1);
  EXPECT_TRUE(run.errors[0].startsWith("quorbel review: ") && run.errors[0].contains("graphical session"))
      << run.errors[0].toStdString();
}

TEST(QuorbelReviewTest, WithoutADisplayHelpAndVersionStillAnswer) {
  // Each pair is an option and how its standard output must start; status 0 and an empty standard
  // error show that neither needed a display.
  for (const auto& [option, outputStart] : {std::pair{"--help", "Usage: quorbel review "}, {"--version", "quorbel "}}) {
    SCOPED_TRACE(option);
    const ProgramRun run = runQuorbel({"review", option}, {}, {}, withoutDisplay());
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(run.errors.isEmpty()) << run.errors.join(u'\n').toStdString();
    EXPECT_TRUE(run.output.startsWith(outputStart)) << run.output.toStdString();
  }
}

}  // namespace
}  // namespace quorbel::testing
