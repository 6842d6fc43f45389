#include "app/SourceFile.h"

#include "core/BoundedFileReading.h"
#include "input/ImageLoader.h"

#include <QMimeDatabase>
#include <QStringDecoder>

#include <algorithm>

namespace quorbel {

namespace {

// Far above any invitation; it keeps a stray log from filling memory.
constexpr qint64 textLimit = 64 * 1024 * 1024;
// What the MIME database reads of a file to tell its kind.
constexpr qint64 typeSniffingLength = 16 * 1024;
constexpr qint64 textChunkSize = 1024 * 1024;

bool isEmailType(const QMimeType& type) { return type.inherits(QStringLiteral("message/rfc822")); }

std::expected<ExtractionSource, CommandLineProblem> imageSource(const QString& name, const QByteArray& bytes) {
  const auto image = imageFromData(bytes);
  if (const auto* tooLarge = image ? nullptr : std::get_if<ImageTooLarge>(&image.error())) {
    const QString size = QStringLiteral("%1 × %2 pixels").arg(tooLarge->pixels.width()).arg(tooLarge->pixels.height());
    return std::unexpected(CommandLineProblem{name, CommandLineError::imageTooLarge, size});
  }
  if (!image) return std::unexpected(CommandLineProblem{name, CommandLineError::undecodableImage});
  return ImageSource{*image};
}

// A message that cannot be read is reported as such, with the system's reason,
// since its name already says what it is.
CommandLineProblem readingProblem(const QString& name, const QString& reason) {
  if (isEmailType(QMimeDatabase().mimeTypeForFile(name, QMimeDatabase::MatchExtension)))
    return {name, CommandLineError::unreadableEmail, reason};
  return {name, CommandLineError::unreadableFile};
}

CommandLineProblem tooLarge(const QString& name, const QString& what, qint64 limit) {
  return {name, CommandLineError::tooLarge, QStringLiteral("%1 may have at most %2").arg(what, megabytes(limit))};
}

CommandLineProblem failureProblem(const QString& name, const FileReadFailure& failure) {
  switch (failure.failureCase) {
    case FileReadFailure::Case::notRegularFile:
      return {name, CommandLineError::notRegularFile};
    case FileReadFailure::Case::tooLarge:
      return tooLarge(name, name == u"-" ? QStringLiteral("a text") : QStringLiteral("a file"),
                      name == u"-" ? textLimit : inputFileLimit);
    case FileReadFailure::Case::unreadable:
      break;
  }
  return readingProblem(name, failure.reason);
}

// The text of a text source decoded a chunk at a time as it is read, so the
// bytes of a long text are never held beside it.
std::expected<ExtractionSource, CommandLineProblem> textSource(const QString& name, BoundedInput& input,
                                                               QByteArray head) {
  QStringDecoder decoder(QStringConverter::encodingForData(head).value_or(QStringConverter::Utf8));
  QString text;
  // No encoding gives more UTF-16 units than it reads bytes.
  text.reserve(std::min(std::max<qint64>(input.claimedSize(), head.size()), textLimit) + 1);
  const auto append = [&](QByteArrayView bytes) {
    const qsizetype at = text.size();
    text.resize(at + decoder.requiredSpace(bytes.size()));
    text.truncate(decoder.appendToBuffer(text.data() + at, bytes) - text.constData());
  };
  qint64 textBytes = head.size();
  append(head);
  head = QByteArray();
  for (QByteArray chunk;;) {
    chunk.resize(0);
    const auto count = input.readInto(chunk, textChunkSize);
    if (!count) return std::unexpected(failureProblem(name, count.error()));
    textBytes += *count;
    if (textBytes > textLimit) return std::unexpected(tooLarge(name, QStringLiteral("a text"), textLimit));
    if (*count == 0) break;
    append(chunk);
  }
  if (decoder.hasError()) return std::unexpected(CommandLineProblem{name, CommandLineError::undecodableText});
  return TextSource{text};
}

}  // namespace

std::expected<ExtractionSource, CommandLineProblem> readSourceFile(const QString& name) {
  const bool standardInput = name == u"-";
  auto input =
      standardInput ? BoundedInput::standardInput(textLimit) : BoundedInput::openRegularFile(name, inputFileLimit);
  if (!input) return std::unexpected(failureProblem(name, input.error()));
  QByteArray head;
  if (const auto count = input->readInto(head, typeSniffingLength); !count) {
    return std::unexpected(failureProblem(name, count.error()));
  }
  if (standardInput || head.isEmpty()) return textSource(name, *input, std::move(head));
  // The first bytes tell the kind, as they do when the database reads a file itself.
  const QMimeType type = QMimeDatabase().mimeTypeForFileNameAndData(name, head);
  const bool image = type.name().startsWith(u"image/");
  const bool email = isEmailType(type);
  const bool document = type.inherits(QStringLiteral("application/pdf"));
  if (!image && !email && !document) {
    if (!type.inherits(QStringLiteral("text/plain"))) {
      return std::unexpected(CommandLineProblem{name, CommandLineError::unsupportedFile});
    }
    return textSource(name, *input, std::move(head));
  }
  QByteArray bytes = std::move(head);
  if (const auto read = input->readRest(bytes); !read) return std::unexpected(failureProblem(name, read.error()));
  if (image) return imageSource(name, bytes);
  if (email) return EmailSource{bytes, name};
  return DocumentSource{bytes};
}

}  // namespace quorbel
