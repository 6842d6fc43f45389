/*
 * Tests userTemporaryDirectory. It prefers the folder named by XDG_RUNTIME_DIR, and otherwise uses
 * a per-user folder named after the numeric user id inside TMPDIR. The fixture points TMPDIR at a
 * fresh temporary folder and clears XDG_RUNTIME_DIR, so each test starts from the fallback case.
 */
#include "core/TemporaryDirectory.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace quorbel {
namespace {

class TemporaryDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(system.isValid());
    // Clearing the variable first keeps the real session's runtime folder out of every test.
    qunsetenv("XDG_RUNTIME_DIR");
    qputenv("TMPDIR", system.path().toUtf8());
  }
  void TearDown() override { qunsetenv("TMPDIR"); }

  // The expected fallback path: "quorbel-" followed by the numeric user id.
  QString privatePath() const { return QDir(system.path()).filePath(QStringLiteral("quorbel-%1").arg(::getuid())); }

  static mode_t modeOf(const QString& path) {
    struct stat status {};
    ::lstat(QFile::encodeName(path).constData(), &status);
    return status.st_mode & 0777;
  }

  QTemporaryDir system;
};

TEST_F(TemporaryDirectoryTest, TheSessionsRuntimeFolderComesFirst) {
  QTemporaryDir runtime;
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  EXPECT_EQ(userTemporaryDirectory(), runtime.path());
}

TEST_F(TemporaryDirectoryTest, ARuntimeFolderOthersCanWriteIsPassedBy) {
  QTemporaryDir runtime;
  // With mode 0777 others can write to the folder, so it is passed over for the fallback.
  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0777), 0);
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
  // A link to a folder of the user's own is not the folder itself.
  ASSERT_EQ(::chmod(QFile::encodeName(runtime.path()).constData(), 0700), 0);
  const QString link = QDir(system.path()).filePath(QStringLiteral("runtime-link"));
  ASSERT_TRUE(QFile::link(runtime.path(), link));
  qputenv("XDG_RUNTIME_DIR", link.toUtf8());
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
  // A relative path is refused as well.
  qputenv("XDG_RUNTIME_DIR", "relative/folder");
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
  // Only root can hand a folder to another user; elsewhere this part cannot run.
  qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
  // chown fails unless the test runs as root, and then the test is skipped rather than failed.
  if (::chown(QFile::encodeName(runtime.path()).constData(), 65534, 65534) != 0) GTEST_SKIP();
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
}

TEST_F(TemporaryDirectoryTest, WithoutOneAPrivateFolderIsMadeAndClosedToOthers) {
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
  EXPECT_EQ(modeOf(privatePath()), 0700u);
  // The folder is loosened to 0755 here; the next call must set it back to 0700.
  ASSERT_EQ(::chmod(QFile::encodeName(privatePath()).constData(), 0755), 0);
  EXPECT_EQ(userTemporaryDirectory(), privatePath());
  EXPECT_EQ(modeOf(privatePath()), 0700u);
}

TEST_F(TemporaryDirectoryTest, AFolderSomeoneCouldRedirectIsRefused) {
  QTemporaryDir elsewhere;
  // A symbolic link placed where the private folder belongs makes the call fail, and the error
  // text must name that path.
  ASSERT_TRUE(QFile::link(elsewhere.path(), privatePath()));
  const auto linked = userTemporaryDirectory();
  ASSERT_FALSE(linked.has_value());
  EXPECT_TRUE(linked.error().text.contains(privatePath()));

  ASSERT_TRUE(QFile::remove(privatePath()));
  ASSERT_TRUE(QDir().mkdir(privatePath()));
  // Only root can hand a folder to another user; elsewhere this part cannot run.
  if (::chown(QFile::encodeName(privatePath()).constData(), 65534, 65534) != 0) GTEST_SKIP();
  // A private folder owned by another user is refused too.
  EXPECT_FALSE(userTemporaryDirectory().has_value());
}

}  // namespace
}  // namespace quorbel
