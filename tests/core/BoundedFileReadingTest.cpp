/*
 * Tests bounded reading of regular files. readRegularFile returns the bytes only when the path,
 * followed through links, is a regular file no larger than the limit. BoundedInput reads a first
 * piece and then the rest, with one limit shared by both. Each test writes its files into a fresh
 * temporary folder. Named pipes and device files check that anything but a regular file is refused
 * with notRegularFile, while directories and missing paths fail as unreadable.
 */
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

  // Uses EXPECT rather than ASSERT, because gtest's ASSERT macros can only be used in functions
  // returning void. The QFile flushes and closes when it goes out of scope, before the path is
  // returned.
  QString write(const char* name, const QByteArray& bytes) {
    const QString path = folder.filePath(QString::fromUtf8(name));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return path;
  }

  // Creates a named pipe that only its owner can read and write. No writer ever opens it.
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
  // Reading exactly up to the limit succeeds and one byte less fails, so the limit is inclusive.
  EXPECT_EQ(readRegularFile(bigPath, big.size()), big);
  EXPECT_EQ(readRegularFile(bigPath, big.size() - 1), std::unexpected(FileReadFailure{Case::tooLarge, {}}));
}

TEST_F(BoundedFileReadingTest, PiecesReadOneAfterTheOtherMakeTheWholeWithinOneLimit) {
  QByteArray bytes(2 * 1024 * 1024 + 7, Qt::Uninitialized);
  // A repeating byte pattern, so a piece read out of place or read twice shows up as a mismatch.
  for (qsizetype i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i % 251);
  const QString path = write("pieces.bin", bytes);
  // The first piece sizes are zero, one byte, 16 KiB, just past 1 MiB, and more than the whole
  // file. readInto returns at most what is left, so in the last case it reads the whole file and
  // readRest adds nothing.
  for (const qint64 first : {qint64(0), qint64(1), qint64(16 * 1024), qint64(1024 * 1024 + 1), bytes.size() + 10}) {
    auto input = BoundedInput::openRegularFile(path, bytes.size());
    ASSERT_TRUE(input.has_value());
    EXPECT_EQ(input->claimedSize(), bytes.size());
    QByteArray read;
    EXPECT_EQ(input->readInto(read, first), std::min(first, bytes.size())) << first;
    ASSERT_TRUE(input->readRest(read).has_value()) << first;
    EXPECT_EQ(read, bytes) << first;
    EXPECT_EQ(input->readInto(read, 10), 0) << "nothing after the end";

    // The limit counts the pieces together.
    auto limited = BoundedInput::openRegularFile(path, bytes.size() - 1);
    ASSERT_TRUE(limited.has_value());
    QByteArray partial;
    const auto head = limited->readInto(partial, first);
    // If the first piece already failed, its error is taken as the result. Either way, with the
    // limit one byte short of the file, the pieces together must fail as tooLarge.
    const auto rest = head ? limited->readRest(partial) : std::unexpected(head.error());
    EXPECT_EQ(rest, std::unexpected(FileReadFailure{Case::tooLarge, {}})) << first;
  }
}

TEST_F(BoundedFileReadingTest, AnythingButARegularFileIsRefusedAtOnce) {
  const QString pipe = fifo();
  const QString pipeLink = folder.filePath(QStringLiteral("pipe.ics"));
  ASSERT_TRUE(QFile::link(pipe, pipeLink));
  const QString zeroLink = folder.filePath(QStringLiteral("zero.ics"));
  ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zeroLink));

  // A FIFO without a writer would block a plain read forever, /dev/zero never ends.
  for (const QString& path : {pipe, pipeLink, QStringLiteral("/dev/zero"), zeroLink, QStringLiteral("/dev/null")}) {
    // Links count as the file they point to, so the link to the pipe and the link to /dev/zero are
    // refused too, before any read.
    EXPECT_EQ(readRegularFile(path, 1024), std::unexpected(FileReadFailure{Case::notRegularFile, {}}))
        << path.toStdString();
  }
  // A directory and a missing path are not classed as notRegularFile. They are unreadable, and
  // each carries the system's error text.
  EXPECT_EQ(readRegularFile(folder.path(), 1024),
            std::unexpected(FileReadFailure{Case::unreadable, u"Is a directory"_qs}));
  EXPECT_EQ(readRegularFile(folder.filePath(QStringLiteral("missing")), 1024),
            std::unexpected(FileReadFailure{Case::unreadable, u"No such file or directory"_qs}));
}

}  // namespace
}  // namespace quorbel
