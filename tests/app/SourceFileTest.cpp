/*
 * Tests reading an input file into a text or email source. Texts in UTF-8, UTF-8 with a byte order
 * mark, or UTF-16 must decode whole even where a character straddles a piece boundary. A single
 * bad byte anywhere fails the file, and other kinds are either read whole or refused.
 */
#include "app/SourceFile.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace quorbel {
namespace {

// Texts are read in pieces: the first 16 KB tell the kind, then 1 MB at a time.
constexpr qsizetype firstPiece = 16 * 1024;
constexpr qsizetype laterPiece = 1024 * 1024;

class SourceFileTest : public ::testing::Test {
 protected:
  // A folder that could not be made stops the test before anything is written.
  void SetUp() override { ASSERT_TRUE(folder.isValid()); }

  QString write(const QString& name, const QByteArray& bytes) {
    const QString path = folder.filePath(name);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    EXPECT_EQ(file.write(bytes), bytes.size());
    return path;
  }

  QTemporaryDir folder;
};

TEST_F(SourceFileTest, TextsAreDecodedWholeAcrossThePiecesTheyAreReadIn) {
  // Characters of two, three and four bytes across the ends of the first two pieces.
  const QString characters[] = {u"é"_qs, u"会"_qs, QString::fromUtf8("\xF0\x9F\x93\x85")};
  for (const QString& character : characters) {
    QString text = u"Team sync on Friday at 3pm\n"_qs;
    for (const qsizetype pieceEnd : {firstPiece, firstPiece + laterPiece}) {
      // Pads with x so the character starts on the last byte before pieceEnd. The first pass
      // starts from 27 bytes, adds 16356 x, and é then takes bytes 16383 and 16384, across the
      // boundary at 16384. The second pass does the same at 1064960.
      text += QString(pieceEnd - text.toUtf8().size() - 1, u'x') + character + u"\n"_qs;
    }
    QStringEncoder utf16(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    // The UTF-16 encoding is little-endian with its own byte order mark, and it must decode to the
    // same text as both UTF-8 forms.
    const QByteArray encodings[] = {text.toUtf8(), "\xEF\xBB\xBF" + text.toUtf8(), utf16.encode(text)};
    for (const QByteArray& bytes : encodings) {
      const auto source = readSourceFile(write(u"text.txt"_qs, bytes));
      ASSERT_TRUE(source.has_value()) << bytes.first(4).toHex().toStdString();
      ASSERT_TRUE(std::holds_alternative<TextSource>(*source));
      EXPECT_EQ(std::get<TextSource>(*source).text, text) << bytes.first(4).toHex().toStdString();
    }
  }
}

TEST_F(SourceFileTest, AnInvalidSequenceAnywhereMakesTheTextUndecodable) {
  QByteArray text(firstPiece + laterPiece + 100, 'a');
  // A lone lead byte near the start, as the last byte of the first piece, as the last byte of the
  // second, and just before the end, so its missing partner lies in the next piece or the next
  // byte.
  for (const qsizetype at : {qsizetype(10), firstPiece - 1, firstPiece + laterPiece - 1, text.size() - 2}) {
    QByteArray bytes = text;
    bytes[at] = '\xC3';  // the first byte of a pair, without its second
    const QString path = write(u"broken.txt"_qs, bytes);
    EXPECT_EQ(readSourceFile(path), std::unexpected(CommandLineProblem{path, CommandLineError::undecodableText})) << at;
  }
}

TEST_F(SourceFileTest, OtherKindsAreReadWhole) {
  // Three megabytes, longer than any later text piece, so only a whole read gives back the full
  // message.
  const QByteArray body(3 * laterPiece, 'b');
  const QByteArray message = "From: a@example.org\r\nSubject: Plan\r\n\r\n" + body;
  const QString path = write(u"plan.eml"_qs, message);
  const auto source = readSourceFile(path);
  ASSERT_TRUE(source.has_value());
  EXPECT_EQ(*source, ExtractionSource(EmailSource{message, path}));
  // 32 KB of zero bytes, more than the first piece, is refused as unsupported rather than read as
  // text.
  const QString binary = write(u"data.bin"_qs, QByteArray(firstPiece * 2, '\0'));
  EXPECT_EQ(readSourceFile(binary), std::unexpected(CommandLineProblem{binary, CommandLineError::unsupportedFile}));
}

}  // namespace
}  // namespace quorbel
