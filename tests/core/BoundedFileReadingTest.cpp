#include "core/BoundedFileReading.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace quorbel {
namespace {

using Case = FileReadFailure::Case;

class BoundedFileReadingTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString write(const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  QString fifo() {
    const QString path = folder.filePath(QStringLiteral("pipe"));
    EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    return path;
  }

  QTemporaryDir folder;
};

TEST_F(BoundedFileReadingTest, RegularFilesAreReadUpToTheLimit) {
  const QByteArray ten = "0123456789";
  const QString exact = write("exact.txt", ten);
  EXPECT_EQ(readRegularFile(exact, 10), ten);
  EXPECT_EQ(readRegularFile(write("empty.txt", {}), 10), QByteArray());
  const QString link = folder.filePath(QStringLiteral("link.txt"));
  ASSERT_TRUE(QFile::link(exact, link));
  EXPECT_EQ(readRegularFile(link, 10), ten);

  // Counted while reading, also past the chunks that reading takes at a time.
  EXPECT_EQ(readRegularFile(write("eleven.txt", ten + "!"), 10), std::unexpected(FileReadFailure{Case::tooLarge, {}}));
  const QByteArray big(3 * 1024 * 1024 + 5, 'x');
  const QString bigPath = write("big.txt", big);
  EXPECT_EQ(readRegularFile(bigPath, big.size()), big);
  EXPECT_EQ(readRegularFile(bigPath, big.size() - 1), std::unexpected(FileReadFailure{Case::tooLarge, {}}));
}

TEST_F(BoundedFileReadingTest, AnythingButARegularFileIsRefusedAtOnce) {
  const QString pipe = fifo();
  const QString pipeLink = folder.filePath(QStringLiteral("pipe.ics"));
  ASSERT_TRUE(QFile::link(pipe, pipeLink));
  const QString zeroLink = folder.filePath(QStringLiteral("zero.ics"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));

  // A FIFO without a writer would block a plain read forever, /dev/zero never ends.
  for (const QString& path : {pipe, pipeLink, QStringLiteral("/dev/zero"), zeroLink, QStringLiteral("/dev/null")}) {
    EXPECT_EQ(readRegularFile(path, 1024), std::unexpected(FileReadFailure{Case::notRegularFile, {}}))
        << path.toStdString();
  }
  EXPECT_EQ(readRegularFile(folder.path(), 1024),
            std::unexpected(FileReadFailure{Case::unreadable, u"Is a directory"_qs}));
  EXPECT_EQ(readRegularFile(folder.filePath(QStringLiteral("missing")), 1024),
            std::unexpected(FileReadFailure{Case::unreadable, u"No such file or directory"_qs}));
}

}  // namespace
}  // namespace quorbel
